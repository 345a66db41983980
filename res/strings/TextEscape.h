#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Reading the tables in res/strings: their lines and the escapes of their
// text columns.
namespace res {

// A line of a table that holds an entry, and where it stands ("line 12"),
// for the table's errors.
struct TableLine
{
    QString where;
    QString text;
};

// The lines of a table in UTF-8 that hold entries: a CR before a line break
// is dropped, and empty lines and comments (a '#' first) are left out.
QList<TableLine> TableLines(QByteArrayView utf8);

// A table built into the program's resources; a table missing there ends
// the program, naming what is missing.
QByteArray BuiltInTable(const QString &resource, const char *missing);

// Undoes the escapes of a text column of the tables in res/strings: \n is a
// line break, \t a tab and \\ a backslash. False on any other escape or a
// backslash at the end.
bool Unescape(const QString &raw, QString &out);

} // namespace res
