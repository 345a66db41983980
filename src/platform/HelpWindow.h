// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;
namespace res {
class Language;
}

// The program's help display: a window of its own that shows the help file,
// an HTML file with one anchor per context number (<a name="1000">). It
// opens the file at a topic or at its start; a help file that cannot be read
// is reported in the window itself. Pictures may come from files beside the
// help file or from the program's own resources ("qrc:/artwork/icons/132.svg").
// In another language than Japanese the help file of that language beside
// it is shown (ankifuda.en.HLP for ankifuda.HLP in English), else the
// English one, else the Japanese one. Its colours follow the palette.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // False when the help file cannot be read (the window then says so).
    bool ShowTopic(const QString &helpFile, int context);
    bool ShowContents(const QString &helpFile);

    // The help file to show for helpFile in the program's language, or in
    // language.
    static QString InLanguage(const QString &helpFile);
    static QString InLanguage(const QString &helpFile, const res::Language &language);

    // The file shown, empty while none could be read.
    QString helpFile() const { return m_helpFile; }
    QTextBrowser *browser() const { return m_browser; }

protected:
    void changeEvent(QEvent *event) override;

private:
    bool open(const QString &helpFile, const QString &anchor);

    QTextBrowser *m_browser;
    QString m_helpFile;
};
