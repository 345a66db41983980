// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Notes the paints of a widget, for benchmarks that time up to a paint.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }

    void Forget() { m_painted = false; }
    bool Painted() const { return m_painted; }

    // Runs the event loop until the widget has been painted since the last
    // Forget(); false when no paint came within two seconds.
    bool Wait() const
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_painted) {
            if (waited.elapsed() > 2000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};
