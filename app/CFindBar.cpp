#include "app/CFindBar.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <functional>

#include "app/FindTarget.h"
#include "document/FormFields.h"
#include "pages/CPage.h"
#include "pages/PageRoster.h"
#include "widgets/CStateTabCtrl.h"

namespace {
// How long a slice of key finding may hold up the window, and how long a found control is marked.
constexpr qint64 kKeySliceMs = 8;
constexpr int kTypingPauseMs = 60;
constexpr int kMarkMs = 1500;
constexpr int kMostRowsShown = 12;

// A frame around a control for a moment, in the colour of the selection: it stands out on light
// and dark palettes alike. It scrolls with the page and lets every click through.
class FoundMark : public QWidget {
  public:
    explicit FoundMark(QWidget* control) : QWidget(Host(control)) {
        setObjectName(QStringLiteral("FoundMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        const int margin = 3;
        setGeometry(QRect(control->mapTo(parentWidget(), QPoint()), control->size())
                        .adjusted(-margin, -margin, margin, margin));
        raise();
        show();
        QTimer::singleShot(kMarkMs, this, &QObject::deleteLater);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The selection colour, edged with the colour of text on it, so that the frame shows on a
        // field of either colour.
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
    }

  private:
    // The page's scrolled content, so that the frame is not cut by a group box's edge.
    static QWidget* Host(QWidget* control) {
        for (QWidget* w = control->parentWidget(); w && w->parentWidget(); w = w->parentWidget())
            if (qobject_cast<QScrollArea*>(w->parentWidget()->parentWidget())) return w;
        return control->parentWidget();
    }
};
}  // namespace

// The matching settings as rows of five columns.
class FindResults : public QAbstractTableModel {
  public:
    enum Column { Page, Setting, Key, Value, Note, kColumns };

    FindResults(QObject* parent, const SettingIndex& index,
                std::function<QString(std::size_t)> whyNot)
        : QAbstractTableModel(parent), index_(index), whyNot_(std::move(whyNot)) {}

    void SetRows(std::vector<std::size_t> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        why_.assign(rows_.size(), QString());
        asked_.assign(rows_.size(), false);
        endResetModel();
    }
    // Some keys or reasons changed: the rows stay, their texts are asked again.
    void Refresh() {
        asked_.assign(rows_.size(), false);
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
    }
    std::size_t EntryAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    int RowOf(std::size_t entry) const {
        const auto found = std::find(rows_.begin(), rows_.end(), entry);
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }
    // Why the row cannot be opened now; asked when the row is first shown.
    QString Why(int row) const {
        const auto r = static_cast<std::size_t>(row);
        if (!asked_[r]) {
            why_[r] = whyNot_(rows_[r]);
            asked_[r] = true;
        }
        return why_[r];
    }
    // "page, caption, key, value", as a screen reader reads the row.
    QString Spoken(int row) const {
        const SettingEntry& e = index_[EntryAt(row)];
        QString text =
            QStringLiteral("%1, %2, %3, %4")
                .arg(e.page, e.Title(),
                     !e.key.isEmpty()       ? e.key
                     : !e.keyNote.isEmpty() ? e.keyNote
                                            : QCoreApplication::translate("CFindBar", "no key"),
                     e.value.isEmpty() ? QCoreApplication::translate("CFindBar", "empty")
                                       : e.ShownValue());
        const QString why = Why(row);
        if (!why.isEmpty())
            text += QCoreApplication::translate("CFindBar", ", greyed: %1").arg(why);
        return text;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const titles[] = {
            QT_TRANSLATE_NOOP("CFindBar", "Page"), QT_TRANSLATE_NOOP("CFindBar", "Setting"),
            QT_TRANSLATE_NOOP("CFindBar", "Key"), QT_TRANSLATE_NOOP("CFindBar", "Value"),
            QT_TRANSLATE_NOOP("CFindBar", "Note")};
        return QCoreApplication::translate("CFindBar", titles[section]);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // A greyed row too can be selected, so that its reason can be read; it does not open.
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const SettingEntry& e = index_[EntryAt(index.row())];
        switch (role) {
            case Qt::DisplayRole:
                switch (index.column()) {
                    case Page:
                        return e.page;
                    case Setting:
                        return e.Title();
                    case Key:
                        return e.key.isEmpty() ? e.keyNote : e.key;
                    case Value:
                        return e.ShownValue();
                    default:
                        return Why(index.row());
                }
            case Qt::ToolTipRole:
                return Spoken(index.row());
            case Qt::AccessibleTextRole:
                if (index.column() == Page) return Spoken(index.row());
                return data(index, Qt::DisplayRole);
            case Qt::ForegroundRole:
                if (Why(index.row()).isEmpty()) return {};
                return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
            case Qt::FontRole:
                if (index.column() == Key && e.key.isEmpty()) {
                    QFont italic;
                    italic.setItalic(true);
                    return italic;
                }
                return {};
            default:
                return {};
        }
    }

  private:
    const SettingIndex& index_;
    std::function<QString(std::size_t)> whyNot_;
    std::vector<std::size_t> rows_;
    mutable std::vector<QString> why_;
    mutable std::vector<bool> asked_;
};

CFindBar::CFindBar(FindTarget& window)
    : QWidget(window.TargetWindow()),
      target_(window),
      window_(*window.TargetWindow()),
      find_(new QAction(tr("&Find Setting..."), this)),
      caption_(new QLabel(tr("Find Setting"), this)),
      field_(new QLineEdit(this)),
      count_(new QLabel(this)),
      close_(new QToolButton(this)),
      list_(new QTreeView(window.TargetWindow())),
      results_(new FindResults(this, index_, [this](std::size_t entry) { return WhyNot(entry); })),
      keys_(new QTimer(this)) {
    setObjectName(QStringLiteral("FindBar"));
    find_->setObjectName(QStringLiteral("FindSetting"));
    find_->setShortcut(QKeySequence::Find);
    connect(find_, &QAction::triggered, this, &CFindBar::Open);

    field_->setObjectName(QStringLiteral("FindField"));
    field_->setAccessibleName(tr("Find Setting"));
    field_->setPlaceholderText(tr("Caption, key or value"));
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, [this] {
        Refilter(false);
        // Typing comes first: the keys are found in its pauses.
        if (keys_->isActive()) keys_->start(kTypingPauseMs);
    });
    caption_->setBuddy(field_);
    count_->setObjectName(QStringLiteral("FindCount"));
    // As wide as its longest text, so that the field keeps its width while the count changes.
    count_->setMinimumWidth(count_->fontMetrics().horizontalAdvance(tr("No setting matches")));
    close_->setObjectName(QStringLiteral("FindClose"));
    close_->setText(tr("Close"));
    close_->setAccessibleName(tr("Close Find"));
    close_->setToolTip(tr("Close (Escape)"));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);  // Escape does it from the field
    connect(close_, &QToolButton::clicked, this, [this] { Close(true); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption_);
    row->addWidget(field_, 1);
    row->addWidget(count_);
    row->addWidget(close_);

    // The list lies over the pages, below the bar; the field keeps the focus, and the arrow keys
    // there move the list's selection.
    list_->setObjectName(QStringLiteral("FindResults"));
    list_->setAccessibleName(tr("Matching Settings"));
    list_->setModel(results_);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setRootIsDecorated(false);
    list_->setItemsExpandable(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns share the width
    // A plain line in the text colour: the list lies over a page, and its edge must show there
    // on light and dark palettes alike.
    list_->setFrameStyle(QFrame::Box | QFrame::Plain);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionsMovable(false);
    list_->hide();
    connect(list_, &QTreeView::clicked, this, [this](const QModelIndex& at) {
        list_->setCurrentIndex(at);
        ActivateRow(at.row());
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CFindBar::Announce);

    keys_->setSingleShot(true);
    connect(keys_, &QTimer::timeout, this, [this] { FindKeys(false); });

    window_.installEventFilter(this);
    installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The focus went to another control of the window: the search is over.
        if (isVisible() && now && now->window() == &window_ && !isAncestorOf(now) && now != list_)
            Close(false);
    });
    hide();
}

CFindBar::~CFindBar() = default;

std::vector<SearchPage> CFindBar::Pages() const {
    std::vector<SearchPage> pages;
    for (TextSide side : {TextSide::Label, TextSide::Taskbar}) {
        CStateTabCtrl* tabs = target_.Tabs(side);
        for (const PageEntry& entry : PageRoster()) {
            if (entry.tabs != side) continue;
            const int tab = TabOf(entry);
            auto* page = qobject_cast<CPage*>(tabs->Page(tab));
            if (page && entry.part(target_.Form()))
                pages.push_back({side, tab, PageCaption(entry), page});
        }
    }
    return pages;
}

std::vector<FieldValue> CFindBar::KeySnapshot() const {
    const FormSettings& form = target_.Form();
    std::vector<FieldValue> values;
    values.reserve(static_cast<std::size_t>(FieldCount()) + 3);
    for (int i = 0; i < FieldCount(); ++i) values.push_back(ValueOf(form, FieldId{i}));
    values.emplace_back(form.ModuleType);
    values.emplace_back(form.ShowSaveLabel);
    values.emplace_back(form.ShowSaveTaskbar);
    return values;
}

void CFindBar::Open() {
    QWidget* now = QApplication::focusWidget();
    if (!isVisible() && now != field_) before_ = now;
    if (!isVisible()) {
        // The values as the controls hold them now; keys found for the same form stay.
        target_.TextToAppend();
        SettingIndex fresh(DeclaredSettings(Pages()));
        std::vector<FieldValue> snapshot = KeySnapshot();
        if (snapshot == keyedForm_ && fresh.size() == index_.size()) {
            for (std::size_t i = 0; i < fresh.size(); ++i) fresh.TakeKey(i, index_[i]);
        } else {
            nextKey_ = 0;
            conditionsPass_ = false;
        }
        results_->SetRows({});
        index_ = std::move(fresh);
        keyedForm_ = std::move(snapshot);
        refused_.clear();
        show();
    }
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    Refilter(false);
    keys_->start(0);
}

void CFindBar::Close(bool restoreFocus) {
    keys_->stop();
    list_->hide();
    // Hidden first, so that giving the focus away does not come back here.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (!restoreFocus) return;
    if (before_ && before_->isVisible() && before_->isEnabled())
        before_->setFocus(Qt::OtherFocusReason);
    else if (hadFocus && QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
}

void CFindBar::FindKeys(bool all) {
    QElapsedTimer slice;
    slice.start();
    bool found = false;
    while (all || slice.elapsed() < kKeySliceMs) {
        // Without conditions first: a few builds each, and most controls write their line now.
        while (nextKey_ < index_.size() && index_[nextKey_].keyKnown) ++nextKey_;
        if (nextKey_ == index_.size()) {
            if (conditionsPass_) break;
            conditionsPass_ = true;
            nextKey_ = 0;
            continue;
        }
        index_.FindKey(nextKey_, target_, conditionsPass_);
        found = found || !index_[nextKey_].key.isEmpty() || !index_[nextKey_].keyNote.isEmpty();
        ++nextKey_;
    }
    if (found && !field_->text().trimmed().isEmpty()) Refilter(true);
    const bool done = conditionsPass_ && nextKey_ >= index_.size();
    if (!done && !all && isVisible()) keys_->start(0);
}

void CFindBar::Refilter(bool keepChoice) {
    const QModelIndex current = list_->currentIndex();
    const std::size_t chosen = current.isValid() ? results_->EntryAt(current.row()) : 0;
    const bool keep = keepChoice && userMoved_ && current.isValid();
    if (!keepChoice) userMoved_ = false;
    std::vector<std::size_t> rows = index_.Find(field_->text());
    const bool none = rows.empty();
    const bool typed = !field_->text().trimmed().isEmpty();
    results_->SetRows(std::move(rows));
    count_->setText(!typed                      ? QString()
                    : none                      ? tr("No setting matches")
                    : results_->rowCount() == 1 ? tr("1 setting")
                                                : tr("%1 settings").arg(results_->rowCount()));
    if (none) {
        list_->hide();
        Announce();
        return;
    }
    const int row = keep && results_->RowOf(chosen) >= 0 ? results_->RowOf(chosen) : 0;
    if (!keep) userMoved_ = false;
    list_->setCurrentIndex(results_->index(row, 0));
    list_->show();
    PlaceList();  // shown first: a hidden list would resize its columns to an old width
    list_->raise();
    Announce();
}

void CFindBar::PlaceList() {
    // Below the bar, as wide as it, a dozen whole rows at most and never past the window.
    const QPoint at = mapTo(&window_, QPoint(0, height()));
    const int rowHeight = std::max(1, list_->sizeHintForRow(0));
    const int chrome = list_->header()->sizeHint().height() + 2 * list_->frameWidth();
    const int room = window_.height() - at.y() - window_.layout()->contentsMargins().bottom();
    const int rows =
        std::clamp((room - chrome) / rowHeight, 1, std::min(results_->rowCount(), kMostRowsShown));
    list_->setGeometry(at.x(), at.y(), width(), std::min(room, chrome + rows * rowHeight));
    // Fixed shares of the width, so that columns do not jump while typing: the caption and the
    // key the widest; the note only as wide as its title unless a row has one.
    bool notes = false;
    for (int row = 0; row < results_->rowCount() && !notes; ++row)
        notes = !results_->Why(row).isEmpty();
    // The viewport's width before the list knows whether it scrolls: without its scroll bar when
    // every row shows.
    int w = list_->width() - 2 * list_->frameWidth();
    if (results_->rowCount() > rows) w -= list_->verticalScrollBar()->sizeHint().width();
    const int note = notes ? w * 22 / 100 : list_->header()->sectionSizeHint(FindResults::Note);
    const int rest = w - note;
    const int widths[] = {rest * 18 / 100, rest * 30 / 100, rest * 36 / 100};
    for (int c = 0; c < 3; ++c) list_->header()->resizeSection(c, widths[c]);
    list_->header()->resizeSection(FindResults::Value, rest - widths[0] - widths[1] - widths[2]);
}

void CFindBar::Move(int rows) {
    const int count = results_->rowCount();
    if (count == 0) return;
    const int now = list_->currentIndex().isValid() ? list_->currentIndex().row() : 0;
    const int row = std::clamp(now + rows, 0, count - 1);
    list_->setCurrentIndex(results_->index(row, 0));
    userMoved_ = true;
}

void CFindBar::Announce() {
    // The field keeps the focus: its description tells a screen reader what Enter would open.
    const QModelIndex current = list_->currentIndex();
    field_->setAccessibleDescription(
        list_->isVisible() && current.isValid() ? results_->Spoken(current.row()) : count_->text());
}

QString CFindBar::TabWhy(const SettingEntry& entry) const {
    CStateTabCtrl* tabs = target_.Tabs(entry.side);
    if (tabs->IsTabEnabled(entry.tab)) return {};
    unsigned modules = kLabelTypes;
    for (const PageEntry& page : PageRoster())
        if (page.tabs == entry.side && TabOf(page) == entry.tab) modules = page.modules;
    // The module types that enable the tab, named as the module list names them.
    const unsigned type = target_.ModuleTypeBit();
    const bool byType = entry.side == TextSide::Label && modules != kLabelTypes &&
                        (type ? !(modules & type) : tabs->WhyDisabled(entry.tab).isEmpty());
    if (byType) return target_.ModulesNeeded(modules);
    const QString why = tabs->WhyDisabled(entry.tab);
    return why.isEmpty() ? tr("its tab is greyed") : why;
}

QString CFindBar::WhyNot(std::size_t i) const {
    const SettingEntry& entry = index_[i];
    if (QString why = TabWhy(entry); !why.isEmpty()) return why;
    if (const auto refused = refused_.find(i); refused != refused_.end()) return refused->second;
    // A built page knows whether the control is greyed; an unbuilt one is asked when opened.
    if (entry.owner->HasControls()) {
        QWidget* control = entry.owner->Control(entry.id);
        if (control && !control->isEnabled()) {
            const QString why = entry.owner->WhyOff(entry.id);
            return why.isEmpty() ? tr("greyed on its page") : why;
        }
    }
    return {};
}

void CFindBar::ActivateRow(int row) {
    if (row < 0 || row >= results_->rowCount()) return;
    const std::size_t i = results_->EntryAt(row);
    if (!WhyNot(i).isEmpty()) return;  // greyed: the list stays as it is
    const SettingEntry entry = index_[i];
    // A page not yet built knows only now whether the control can be used.
    if (const QString why = entry.owner->Reveal(entry.id); !why.isEmpty()) {
        refused_[i] = why;
        results_->Refresh();
        PlaceList();  // room for the note
        Announce();
        return;
    }
    // The other tab set, where the window shows this one; then the page and the control.
    CStateTabCtrl* tabs = target_.Tabs(entry.side);
    CStateTabCtrl* other =
        target_.Tabs(entry.side == TextSide::Label ? TextSide::Taskbar : TextSide::Label);
    if (!tabs->isVisible()) {
        other->hide();
        tabs->show();
    }
    tabs->SelectTab(entry.tab);
    entry.owner->ScrollTo(entry.id);
    QWidget* control = entry.owner->Control(entry.id);
    Close(false);
    control->setFocus(Qt::OtherFocusReason);
    new FoundMark(control);
}

bool CFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ || watched == this) {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Move ||
             event->type() == QEvent::LayoutRequest) &&
            list_->isVisible())
            QTimer::singleShot(0, this, [this] {
                if (list_->isVisible()) PlaceList();
            });
        return QWidget::eventFilter(watched, event);
    }
    if (watched != field_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int page = std::max(1, kMostRowsShown - 1);
    switch (key->key()) {
        case Qt::Key_Down:
            Move(1);
            return true;
        case Qt::Key_Up:
            Move(-1);
            return true;
        case Qt::Key_PageDown:
            Move(page);
            return true;
        case Qt::Key_PageUp:
            Move(-page);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Every key first, so that Enter opens what the whole index finds.
            if (!(conditionsPass_ && nextKey_ >= index_.size())) FindKeys(true);
            const QModelIndex current = list_->currentIndex();
            if (list_->isVisible() && current.isValid()) ActivateRow(current.row());
            return true;
        }
        case Qt::Key_Escape:
            Close(true);
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}
