// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include "platform/HelpStyle.h"

#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window keeps this a separate window even with a parent, which still owns it.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    // A default style sheet applies only to HTML loaded after it is set, so it comes before any
    // file is opened.
    m_browser->document()->setDefaultStyleSheet(HelpStyleSheet(palette()));
    resize(640, 480);
}

void HelpWindow::changeEvent(QEvent *event)
{
    // The desktop turned dark or light: the help takes the new colours.
    if (event->type() == QEvent::PaletteChange) {
        m_browser->document()->setDefaultStyleSheet(HelpStyleSheet(palette()));
        // The page already shown keeps its old colours until it is parsed again. Without a help
        // file only the plain message is on show, and there is nothing to reload.
        if (!m_helpFile.isEmpty())
            m_browser->reload();
    }
    QWidget::changeEvent(event);
}

bool HelpWindow::ShowTopic(const QString &helpFile, int context)
{
    // The number in decimal is the anchor's name: context 1000 scrolls to "1000".
    return open(helpFile, QString::number(context));
}

bool HelpWindow::ShowContents(const QString &helpFile)
{
    return open(helpFile, QString());
}

QString HelpWindow::InLanguage(const QString &helpFile)
{
    return InLanguage(helpFile, res::CurrentLanguage());
}

QString HelpWindow::InLanguage(const QString &helpFile, const res::Language &language)
{
    // The name without a language part is the Japanese file, so Japanese needs no search.
    if (language == res::Language::Japanese || helpFile.isEmpty())
        return helpFile;
    // The help in the language, else the English one.
    const QFileInfo file(helpFile);
    for (const res::Language &shown : {language, res::Language::English}) {
        // completeBaseName() cuts only the last suffix, so "a.b.HLP" in English gives "a.b.en.HLP"
        // in the same folder.
        const QString translated = file.dir().filePath(file.completeBaseName() + u'.' +
                                                       shown.name() + u'.' + file.suffix());
        if (QFileInfo(translated).isFile())
            return translated;
    }
    // Returned without checking that it exists; open() does that.
    return helpFile;
}

bool HelpWindow::open(const QString &requested, const QString &anchor)
{
    // Shown before the file is checked, so that the message about a missing file is seen too.
    showNormal();
    raise();
    activateWindow();

    const QString helpFile = InLanguage(requested);
    const QFileInfo file(helpFile);
    if (helpFile.isEmpty() || !file.isFile() || !file.isReadable()) {
        // Forgetting the path makes the next successful open load its file, even the one shown
        // before.
        m_helpFile.clear();
        m_browser->setSource(QUrl());
        m_browser->setPlainText(res::LoadString(res::StringId::HelpFileMissing) + u'\n' +
                                QDir::toNativeSeparators(helpFile));
        setWindowTitle(res::LoadString(res::StringId::HelpTitle));
        return false;
    }

    const QString path = file.absoluteFilePath();
    // Another topic of the file already shown only scrolls. The path is absolute, so a relative
    // spelling of the same file matches.
    if (path != m_helpFile) {
        // The type is given because the suffix .HLP does not tell the browser that this is HTML.
        m_browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        m_helpFile = path;
    }
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? file.fileName() : title);
    // A topic the file does not hold shows its start.
    m_browser->horizontalScrollBar()->setValue(0);
    m_browser->verticalScrollBar()->setValue(0);
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
    return true;
}
