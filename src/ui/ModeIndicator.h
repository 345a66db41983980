// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

// The picture beside the quit button that says whether the cards turn by
// hand or by themselves, in the lettering of the program's language. Its
// tooltip and the name a screen reader reads say the same in words. It asks
// isAutomatic whenever it is painted or hovered: the window repaints it when
// the mode changes.
class ModeIndicator : public QWidget
{
    Q_OBJECT

public:
    ModeIndicator(std::function<bool()> isAutomatic, QWidget *parent);

    // What the picture says now, in words.
    QString Text() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<bool()> m_isAutomatic;
};
