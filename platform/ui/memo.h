#pragma once

#include <QTextEdit>

/// A read-only box of plain text, which asks for its baseSize.
///
/// A text that is too long for the box has its lines moved closer together. Only if that is not
/// enough does the scroll bar appear.
class TMemo : public QTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    /// For a box that can no longer be scrolled: a text that is too long also gets smaller type.
    void setShrinksToFit(bool shrinks);

    QSize sizeHint() const override { return baseSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void typeset();

    bool m_shrinksToFit = false;
};
