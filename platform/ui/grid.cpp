#include "platform/ui/grid.h"

#include "platform/db/datasource.h"
#include "platform/ui/dispatch.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

namespace {

constexpr int rowPitch = 24;
constexpr int narrowestColumn = 16;

bool isPress(const QEvent &event)
{
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

bool isOnColumnBorder(const QHeaderView &header, int x)
{
    const int grip = header.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &header);
    return x >= grip && header.logicalIndexAt(x - grip) != header.logicalIndexAt(x + grip);
}

/// Ends a drag or a held press. Once a message box is up, the bar never sees the button's release
/// and would go on repeating its action.
void letGo(QScrollBar &bar)
{
    const QSignalBlocker noFurtherAction(bar);
    bar.setSliderPosition(bar.value());
    bar.setEnabled(false);
    bar.setEnabled(true);
}

} // namespace

class TDBGridEh::Model : public QAbstractTableModel
{
public:
    Model(const TDataSource &source, QList<Column> columns, QObject *parent)
        : QAbstractTableModel(parent)
        , m_source(source)
        , m_columns(std::move(columns))
    {
    }

    void refresh()
    {
        if (const int rows = m_source.DataSet().RecordCount(); rows != m_rows) {
            beginResetModel();
            m_rows = rows;
            endResetModel();
        } else if (rows > 0) {
            emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &cell, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_source.text(cell.row(), m_columns[cell.column()].field);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return m_columns[section].title;
    }

private:
    const TDataSource &m_source;
    const QList<Column> m_columns;
    int m_rows = 0; ///< as the view knows them; the query may be ahead until refresh()
};

/// Ends a click whose release does not reach the list. Qt hands a release to no widget while
/// another button is held on one that has gone, and a window system may lose it altogether.
class TDBGridEh::ClickWatch : public QObject
{
public:
    explicit ClickWatch(TDBGridEh *list)
        : m_list(list)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_list->m_pressed)
            return false;

        // A press elsewhere was aimed at what the row before showed, so it must do nothing more.
        const bool pressedElsewhere = isPress(*event) && !isOverList(*event);
        // Queued, to give an ordinary release the time to arrive.
        if (pressedElsewhere || event->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(m_list, &TDBGridEh::endClick, Qt::QueuedConnection);
        return pressedElsewhere;
    }

private:
    bool isOverList(const QEvent &press) const
    {
        const QPoint place = static_cast<const QMouseEvent &>(press).globalPosition().toPoint();
        return m_list->rect().contains(m_list->mapFromGlobal(place));
    }

    TDBGridEh *const m_list;
};

TDBGridEh::TDBGridEh(QWidget *parent)
    : QTableView(parent)
    , m_clickWatch(std::make_unique<ClickWatch>(this))
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowPitch);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(narrowestColumn);
    horizontalHeader()->viewport()->installEventFilter(this);

    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TDBGridEh::scrollBarUsed);
}

void TDBGridEh::bind(const TDataSource *source, const QList<Column> &columns)
{
    m_source = source;
    m_model = new Model(*source, columns, this);
    setModel(m_model);
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].width);
        setColumnHidden(i, columns[i].width == 0);
    }
    connect(source, &TDataSource::changed, this, &TDBGridEh::followQuery);
}

void TDBGridEh::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    const bool moves = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    press(moves && row >= 0 ? row - currentRow() : 0);
}

void TDBGridEh::mouseDoubleClickEvent(QMouseEvent *)
{
    press(0);
}

void TDBGridEh::mouseMoveEvent(QMouseEvent *)
{
    // Dragging would select rows that the query is not on.
}

void TDBGridEh::mouseReleaseEvent(QMouseEvent *)
{
    release();
}

void TDBGridEh::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // Other controls can now get keys while the button is still held, so the click ends here.
    endClick();
}

void TDBGridEh::keyPressEvent(QKeyEvent *event)
{
    const int page = verticalScrollBar()->pageStep();
    switch (event->key()) {
    case Qt::Key_Up:
        return navigate(-1);
    case Qt::Key_Down:
        return navigate(1);
    case Qt::Key_PageUp:
        return navigate(-page);
    case Qt::Key_PageDown:
        return navigate(page);
    case Qt::Key_Home:
        return navigate(toFirstRow());
    case Qt::Key_End:
        return navigate(toLastRow());
    default:
        event->ignore();
    }
}

void TDBGridEh::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus())
        return;
    m_wheelAngle += event->angleDelta().y();
    const int notches = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    navigate(-notches);
}

void TDBGridEh::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
    scrollTo(currentIndex());
}

/// The title row is a widget of its own, but its clicks count as the list's.
bool TDBGridEh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader()->viewport() && isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            fitColumns(); // a border may have been dragged
            release();
        } else if (isPress(*event)) {
            const int x = static_cast<QMouseEvent *>(event)->position().toPoint().x();
            if (!isOnColumnBorder(*horizontalHeader(), x))
                press(0);
        }
    }
    return QTableView::eventFilter(watched, event);
}

int TDBGridEh::currentRow() const
{
    return m_source->DataSet().CurrentRow();
}

int TDBGridEh::toFirstRow() const
{
    return -currentRow();
}

int TDBGridEh::toLastRow() const
{
    return m_source->DataSet().RecordCount() - 1 - currentRow();
}

void TDBGridEh::press(int distance)
{
    setFocus(Qt::MouseFocusReason);
    if (distance != 0 && !moveQuery(distance))
        return;
    m_pressed = true;
    emit OnMouseDown();
}

void TDBGridEh::release()
{
    m_pressed = false;
    emit OnMouseUp();
}

/// Stands in for the release, if that is still owed.
void TDBGridEh::endClick()
{
    if (m_pressed)
        release();
}

void TDBGridEh::scrollBarUsed(int action)
{
    const QScrollBar &bar = *verticalScrollBar();
    switch (action) {
    case QScrollBar::SliderSingleStepSub:
        return navigate(-1);
    case QScrollBar::SliderSingleStepAdd:
        return navigate(1);
    case QScrollBar::SliderPageStepSub:
        return navigate(-bar.pageStep());
    case QScrollBar::SliderPageStepAdd:
        return navigate(bar.pageStep());
    default:
        // The current row travels with the view, and on to the very end when the slider gets there.
        if (bar.sliderPosition() == bar.value())
            return;
        if (bar.sliderPosition() == bar.minimum())
            return navigate(toFirstRow());
        if (bar.sliderPosition() == bar.maximum())
            return navigate(toLastRow());
        return navigate(bar.sliderPosition() - bar.value());
    }
}

void TDBGridEh::navigate(int distance)
{
    if (distance != 0 && m_source->DataSet().HasCurrentRow() && moveQuery(distance))
        emit OnNavigate();
}

bool TDBGridEh::moveQuery(int distance)
{
    return dispatch([&] {
        try {
            m_source->DataSet().MoveBy(distance);
        } catch (...) {
            letGo(*verticalScrollBar());
            throw;
        }
    });
}

void TDBGridEh::followQuery()
{
    m_model->refresh();
    const QModelIndex current = m_model->index(currentRow(), 0);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect
                                                   | QItemSelectionModel::Rows);
    scrollTo(current);
}

/// Scales the columns to the width of the list. Each takes its share of the room that is left.
void TDBGridEh::fitColumns()
{
    int room = viewport()->width();
    int wanted = horizontalHeader()->length();
    int columnsLeft = horizontalHeader()->count() - horizontalHeader()->hiddenSectionCount();
    for (int i = 0; columnsLeft > 0; ++i) {
        if (isColumnHidden(i))
            continue;
        const int width = columnWidth(i);
        const int share = qRound(double(width) * room / wanted);
        --columnsLeft;
        const int most = room - columnsLeft * narrowestColumn;
        setColumnWidth(i, std::max(narrowestColumn, std::min(share, most)));
        room -= columnWidth(i);
        wanted -= width;
    }
}
