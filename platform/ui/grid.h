#pragma once

#include <QTableView>

#include <memory>

class TDataSource;

/// A read-only list of a query's rows.
///
/// It has no current row of its own. All input becomes a move of the query, and the list then
/// follows the query, so the two cannot disagree even when a move fails.
class TDBGridEh : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;
        QString title;
        int width = 0; ///< scaled so that the columns fill the list; 0 hides the column
    };

    explicit TDBGridEh(QWidget *parent = nullptr);

    void bind(const TDataSource *source, const QList<Column> &columns);

signals:
    /// A press anywhere in the list, after the move to the row pressed; not if that move failed.
    void OnMouseDown();
    /// The release. If that goes astray, this still comes before any other control gets a click or
    /// a key.
    void OnMouseUp();
    /// The keys, the wheel or the scroll bar have moved the query.
    void OnNavigate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ClickWatch;
    class Model;

    int currentRow() const;
    int toFirstRow() const; ///< as a distance from the current row
    int toLastRow() const;
    void press(int distance);
    void release();
    void endClick();
    void scrollBarUsed(int action);
    void navigate(int distance);
    bool moveQuery(int distance);
    void followQuery();
    void fitColumns();

    const TDataSource *m_source = nullptr;
    Model *m_model = nullptr;
    bool m_pressed = false;
    int m_wheelAngle = 0; ///< turned so far towards the next row
    const std::unique_ptr<QObject> m_clickWatch;
};
