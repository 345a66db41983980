// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <memory>

class HelpWindow;
class QLibrary;
class SoundOutput;

// The Platform of the running program, on Qt's own dialogs, QProcess,
// QDesktopServices, our help window and the sound module.
class QtPlatform final : public Platform
{
public:
    // caption: the program's name, the caption of every message box.
    // The clock is the system's, unless ANKIFUDA_CLOCK_START (ms since the
    // epoch) sets where it stands at start, for the end-to-end tests of days
    // of study; it runs on from there.
    explicit QtPlatform(const QString &caption);
    ~QtPlatform() override;

    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    // The code PostQuit was last given, 0 when it was not called: what the
    // program returns from main().
    int exitCode() const { return m_exitCode; }

    // The help window, once a help request has created it (for tests).
    HelpWindow *helpWindow() const { return m_helpWindow.get(); }

    // Platform
    MessageAnswer MessageBox(QWidget *owner, const QString &text, MessageStyle style) override;
    std::optional<QString> OpenFile(QWidget *owner, const OpenFileRequest &request) override;
    std::optional<QString> SaveFile(QWidget *owner, const SaveFileRequest &request) override;
    std::optional<QString> ChooseFolder(QWidget *owner, const QString &title,
                                        const QString &initialFolder) override;
    bool StartProcess(const QString &program, const QStringList &arguments) override;
    bool OpenDocument(const QString &path) override;
    bool OpenWebAddress(const QUrl &address) override;
    bool Help(QWidget *owner, const QString &helpFile, HelpCommand command,
              int context = 0) override;
    QString ProgramFilePath() const override;
    QDateTime Now() const override;
    qint64 NowMs() const override;
    quint32 Random() override;
    RemoveResult RemoveFile(const QString &path) override;
    int RunModal(QDialog &dialog) override;
    std::unique_ptr<RepeatingTimer> StartTimer(std::chrono::milliseconds period,
                                               std::function<void()> tick) override;
    bool PlaySound(const QByteArray &wav, std::function<void()> finished) override;
    void StopSound() override;
    void PostQuit(int code) override;

private:
    QString m_caption;
    std::unique_ptr<HelpWindow> m_helpWindow;
    // The sound module, loaded at the first sound, and its output.
    std::unique_ptr<QLibrary> m_soundModule;
    std::unique_ptr<SoundOutput> m_soundOutput;
    bool m_soundLoaded = false; // tried to load it
    int m_exitCode = 0;
    // How far the clock is set ahead of the system's (ANKIFUDA_CLOCK_START).
    qint64 m_clockShiftMs = 0;
};
