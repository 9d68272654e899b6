#pragma once

#include <QFrame>

/// A container whose controls are locked and unlocked together. It asks for the height of its
/// baseSize, and gives way where the screen is too small for that.
class TPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool buttonsStayLit READ buttonsStayLit WRITE setButtonsStayLit)

public:
    using QFrame::QFrame;

    /// The skin greys nothing but disabled push buttons. While this is set it spares the panel's.
    bool buttonsStayLit() const { return m_buttonsStayLit; }
    void setButtonsStayLit(bool lit);

    QSize sizeHint() const override;

private:
    bool m_buttonsStayLit = false;
};
