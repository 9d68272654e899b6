#pragma once

#include <QLabel>

/// A caption with a run of blanks in it, over which another label shows a number. The gap holds
/// five digits, however narrow the blanks of the face are.
class TGapLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString head() const { return text().section(u' ', 0, 0); }
    QString tail() const { return text().section(u' ', -1); }
};
