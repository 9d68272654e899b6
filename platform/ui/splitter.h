#pragma once

#include <QFrame>

class TPanel;

/// A horizontal bar that is dragged to change the height of the panel above it.
class TSplitter : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

    /// Without a panel the bar is only a line.
    void setPanel(TPanel *panel);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    TPanel *m_panel = nullptr;
};
