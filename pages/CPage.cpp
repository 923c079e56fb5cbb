/*
 * Implements the base shared by all pages. A page is either recorded, meaning DeclareControls runs
 * once without widgets so that the binder learns fields and rules, or built, with widgets placed
 * in a scroll area holding header rows above side-by-side columns. Most accessors call Record or
 * BuildControls first, so callers need not know which state the page is in. The state moves from
 * Empty through Recording to Recorded and then Built, or straight from Empty to Built. Group, Area
 * and Header hand out rows with or without widgets according to that state, and all values pass
 * through binder_.
 */
#include "pages/CPage.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "widgets/AccessibleControls.h"
#include "widgets/CComboBox.h"

// binder_ is given this page at construction; it later holds every control and its field.
CPage::CPage(const char* className, QWidget* parent) : QWidget(parent), binder_(this) {
    InstallAccessibleControls();
    setObjectName(QString::fromLatin1(className));
}

CPage::~CPage() = default;

// Runs at most once, and only before any build. DeclareControls may call accessors that would
// build, so the Recording state makes BuildControls return at once during this pass. The recording
// rows are then dropped, because the binder already holds what they declared.
void CPage::Record() {
    if (state_ != State::Empty) return;
    state_ = State::Recording;
    binder_.Reset(true);
    DeclareControls();
    rows_.clear();
    state_ = State::Recorded;
}

void CPage::BuildControls() {
    // A declaration table only declares; it cannot make the widgets it is being read for.
    if (state_ == State::Built || state_ == State::Recording) return;
    // Set before DeclareControls so that Group, Area and Header take the widget path, and so that
    // accessors called from page code during the build do not start a second build.
    state_ = State::Built;
    binder_.Reset(false);
    rows_.clear();

    scroll_ = new QScrollArea(this);
    content_ = new QWidget;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control, not to the frame
    // Keep the control that takes the focus in view on long pages.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
    });
    scroll_->setWidget(content_);
    outer->addWidget(scroll_);
    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(10);
    header_ = new QVBoxLayout;
    header_->setSpacing(10);
    rows->addLayout(header_);
    columns_ = new QHBoxLayout;
    columns_->setSpacing(10);
    // Stretch 1 gives spare height to the columns, while the header keeps its natural height.
    rows->addLayout(columns_, 1);

    // Order matters. Widgets must exist before defaults are watched and fields are put in. Widths
    // are fitted to the values just put in. Tab order and mnemonics come last, once every widget,
    // including Reset Page, exists.
    DeclareControls();
    WatchDefaults();
    OpenPage();
    FitFieldWidths();
    FinishKeys();
    emit ControlsBuilt();
}

void CPage::ResetToOpening() {
    // A first build runs OpenPage itself, so nothing more is needed.
    if (!HasControls()) return BuildControls();  // its opening look comes with its widgets
    // Undo what handlers of this or another page switched, then open again.
    for (int id : ControlIds()) {
        // An empty reason also clears the control's kept reason and its tooltips.
        EnableControl(id, true);
        ShowControl(id, true);
    }
    OpenPage();
}

void CPage::SetDefaults(DefaultLookup defaults) {
    // The lookup's boolean test tells whether any defaults were given.
    hasDefaults_ = static_cast<bool>(defaults);
    binder_.SetDefaults(std::move(defaults));
    // On a page not yet built, BuildControls calls WatchDefaults later.
    if (state_ == State::Built) WatchDefaults();
}

void CPage::WatchDefaults() {
    // Once the button exists this returns early, so repeated SetDefaults calls add nothing.
    if (!hasDefaults_ || resetPage_) return;
    binder_.ShowMarks(marksShown_);
    binder_.WatchDefaults(content_);
    if (!binder_.HasDefaults()) return;
    // Below the columns, on the right: a page's last control, reached by Tab after all others.
    resetPage_ = new QPushButton(tr("Reset Page"), content_);
    resetPage_->setObjectName("ResetPage");
    resetPage_->setAccessibleName(tr("Reset Page"));
    resetPage_->setAutoDefault(false);
    resetPage_->setEnabled(binder_.AnyDiffers());
    connect(resetPage_, &QPushButton::clicked, this, &CPage::ResetPage);
    // When defaults arrive after the build, the captions already have their letters, so Reset Page
    // gets its letter here. During a build, the letter comes later with the rest of the keys.
    if (keysFinished_) KeyResetPage();
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(resetPage_);
    // Adds to the rows layout made in BuildControls, after the header and the columns.
    static_cast<QVBoxLayout*>(content_->layout())->addLayout(row);
    // The button is enabled only while some control differs from its default.
    binder_.OnChangedFromDefault([this] { resetPage_->setEnabled(binder_.AnyDiffers()); });
}

void CPage::ShowChangeMarks(bool shown) {
    marksShown_ = shown;
    binder_.ShowMarks(shown);
}

bool CPage::DiffersFromDefaults() {
    // Records only, so a page that was never shown is checked without making widgets.
    Record();
    return binder_.AnyDiffers();
}

void CPage::ResetPage() {
    // As a user would: what can be changed first, again while a handler switched a control on or
    // changed one; then what stays switched off takes its value.
    for (int round = 0; round < 4 && ResetRound(false); ++round) {
    }
    ResetRound(true);
    emit PageReset();
}

bool CPage::ResetRound(bool switchedOff) {
    BuildControls();
    return binder_.ResetRound(switchedOff);
}

void CPage::showEvent(QShowEvent* event) {
    if (state_ != State::Built) {
        // In practice, scroll_ is the direct child made here.
        BuildControls();
        // Widgets made while the page is already showing are not shown by Qt on their own.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    }
    QWidget::showEvent(event);
}

void CPage::ReadControls() {
    // Without widgets, the page records its rules and the binder brings the fields into the form
    // the controls would give them.
    if (state_ == State::Built) return binder_.ReadControls();
    Record();
    binder_.NormaliseFields();
}

void CPage::PutFields() {
    // An unbuilt page has nothing to fill; OpenPage puts the fields in when the page is built.
    if (state_ == State::Built) binder_.PutFields();
}

QWidget* CPage::Control(ControlRef control) {
    BuildControls();
    return binder_.Control(control);
}

int CPage::IdOf(ControlRef control) {
    Record();
    return binder_.IdOf(control);
}

void CPage::EnableControl(ControlRef control, bool enable, const QString& why) {
    BuildControls();
    const int id = binder_.IdOf(control);
    binder_.Enable(id, enable);
    // A reason is kept only for a control switched off with words. Switching on, or off without
    // words, drops it, and WhyOff then clears the tooltips below.
    if (enable || why.isEmpty())
        whyOff_.erase(id);
    else
        whyOff_[id] = why;
    // A greyed control says why when the pointer rests on it, and to a screen reader, which reads
    // the tooltip as the control's description.
    if (QWidget* control = binder_.Control(id)) control->setToolTip(WhyOff(id));
    if (QLabel* caption = binder_.CaptionOf(id)) caption->setToolTip(WhyOff(id));
}

void CPage::EnableControls(std::span<const ControlRef> controls, bool enable, const QString& why) {
    for (ControlRef control : controls) EnableControl(control, enable, why);
}

QString CPage::WhyOff(int id) const {
    const auto found = whyOff_.find(id);
    return found == whyOff_.end() ? QString() : found->second;
}

QString CPage::BoxState(const int& box, bool set) {
    Record();
    // The box is found by the address of its field, so it must be a member bound on this page.
    // Example: a box captioned Moveable with set false gives "Moveable clear", and Needs gives
    // "needs Moveable clear".
    const QString name = binder_.NameOfField(&box);
    return set ? name : tr("%1 clear", "a check box that must be clear").arg(name);
}

QString CPage::Needs(const int& box, bool set) {
    return tr("needs %1").arg(BoxState(box, set));
}

QString CPage::Needs(const int& box, bool set, const int& orBox, bool orSet) {
    return tr("needs %1 or %2").arg(BoxState(box, set), BoxState(orBox, orSet));
}

namespace {
// Hidden by the page (ShowControl), itself or a holder: widgets made while the page is hidden
// count as shown, as they will be with the page.
bool HiddenIn(const QWidget* control, const QWidget* page) {
    // Climbs from the control up to the page. Widgets that are merely not yet shown lack the
    // explicit attribute, so they do not count as hidden.
    for (const QWidget* w = control; w && w != page; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) return true;
    return false;
}
}  // namespace

QString CPage::Reveal(int id) {
    QWidget* control = Control(id);
    if (!control) return {};
    if (HiddenIn(control, this)) {
        const QString why = ShowSetOf(id);
        // The check is repeated because ShowSetOf may just have shown the control's set. Only if
        // it is still hidden does the page's reason, or a general one, come back.
        if (HiddenIn(control, this)) return why.isEmpty() ? tr("hidden on its page") : why;
    }
    // A control that shows but is greyed gives the reason its page stored, if there is one.
    if (!control->isEnabled()) {
        const QString why = WhyOff(id);
        return why.isEmpty() ? tr("greyed on its page") : why;
    }
    return {};
}

void CPage::ScrollTo(int id) {
    QWidget* control = Control(id);
    if (!control) return;
    // Just shown, the page may not have laid out its rows yet.
    if (layout()) layout()->activate();
    if (content_->layout()) content_->layout()->activate();
    scroll_->ensureWidgetVisible(control);
}

void CPage::ShowControl(ControlRef control, bool show) {
    BuildControls();
    binder_.Show(control, show);
}

bool CPage::IsChecked(ControlRef control) {
    BuildControls();
    return binder_.IsChecked(control);
}

void CPage::SetChecked(ControlRef control, bool checked) {
    BuildControls();
    binder_.SetChecked(control, checked);
}

std::vector<int> CPage::ControlIds() {
    Record();
    return binder_.Ids();
}

std::vector<ControlBinder::BoundField> CPage::BoundFields() {
    Record();
    return binder_.BoundFields();
}

bool CPage::Binds(const void* field) {
    // A linear search over the bound fields, comparing addresses; no widgets are made.
    for (const ControlBinder::BoundField& bound : BoundFields())
        if (bound.Address() == field) return true;
    return false;
}

QWidget* CPage::ControlOf(const void* field) {
    for (const ControlBinder::BoundField& bound : BoundFields())
        if (bound.Address() == field) return Control(bound.id);
    return nullptr;
}

ControlRows& CPage::RecordingRows() {
    // The grid is null while recording, so the rows hold rules but no widgets. unique_ptr keeps
    // the returned reference valid as rows_ grows.
    rows_.push_back(std::make_unique<ControlRows>(binder_, nullptr));
    return *rows_.back();
}

void CPage::NextColumn() {
    // The next AddRows starts a fresh column to the right.
    column_ = nullptr;
}

ControlRows& CPage::AddRows(QWidget* holder) {
    if (!column_) {
        column_ = new QVBoxLayout;
        column_->addStretch(1);
        columns_->addLayout(column_, 1);
    }
    // The trailing stretch stays last, so groups stack at the top. An empty column has a count of
    // 1, so the first holder goes in at 0 and the next at 1.
    column_->insertWidget(column_->count() - 1, holder);
    return MakeRows(holder);
}

ControlRows& CPage::MakeRows(QWidget* holder) {
    auto* grid = new QGridLayout(holder);
    // The odd columns 1, 3 and 5 share the spare width; columns 0, 2 and 4 keep their natural
    // width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    rows_.push_back(std::make_unique<ControlRows>(binder_, grid));
    return *rows_.back();
}

ControlRows& CPage::Group(const QString& title) {
    if (state_ != State::Built) {
        ControlRows& rows = RecordingRows();
        // The fallback name is set while recording as well, so recorded names match the built
        // ones.
        rows.SetFallbackName(title);
        return rows;
    }
    auto* box = new QGroupBox(title, content_);
    ControlRows& rows = AddRows(box);
    rows.SetFallbackName(title);  // names a box that has no caption of its own
    return rows;
}

ControlRows& CPage::Area() {
    if (state_ != State::Built) return RecordingRows();
    auto* area = new QWidget(content_);
    ControlRows& rows = AddRows(area);
    area->layout()->setContentsMargins(0, 0, 0, 0);
    return rows;
}

ControlRows& CPage::Header() {
    if (state_ != State::Built) return RecordingRows();
    auto* area = new QWidget(content_);
    header_->addWidget(area);
    ControlRows& rows = MakeRows(area);
    area->layout()->setContentsMargins(0, 0, 0, 0);
    return rows;
}

QSize CPage::WholeSize() {
    BuildControls();
    // This is the content's own size hint, not the scroll area's, so the size is given without
    // scrolling.
    return content_->sizeHint();
}

void CPage::NoteWhileClear(ControlRef control) {
    const int id = IdOf(control);
    auto* box = qobject_cast<QAbstractButton*>(Control(id));
    // Only for button controls, and only once per box; later calls return here.
    if (!box || clearNotes_.count(id)) return;
    // The & markers are removed so that the caption's mnemonic marker does not show in the note.
    auto* note = new QLabel(tr("%1 is off: nothing on this page is written.").arg(box->text().remove(u'&')),
                            content_);
    note->setObjectName(QStringLiteral("ClearNote%1").arg(id));
    note->setWordWrap(true);
    // Right below the header rows that hold the box.
    int at = 0;
    // The note goes after the last header area holding the box, or at the very top when no header
    // area holds it.
    for (int i = 0; i < header_->count(); ++i)
        if (QWidget* area = header_->itemAt(i)->widget(); area && area->isAncestorOf(box))
            at = i + 1;
    header_->insertWidget(at, note);
    const auto follow = [note, box] { note->setVisible(!box->isChecked()); };
    // Because the note is the context object, the connection ends with the note. follow runs once
    // now for the current state, and again on every toggle.
    connect(box, &QAbstractButton::toggled, note, follow);
    follow();
    clearNotes_[id] = note;
}

void CPage::CompactLayout() {
    // This works on whatever widgets exist, so it has effect only after the build.
    for (CComboBox* combo : findChildren<CComboBox*>()) combo->SetCompactWidth(4);
    for (QGridLayout* grid : findChildren<QGridLayout*>()) {
        grid->setVerticalSpacing(3);
        // Only grids that are laid out directly in a group box get the tighter margins.
        if (qobject_cast<QGroupBox*>(grid->parentWidget())) grid->setContentsMargins(6, 2, 6, 3);
    }
}

void CPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The key is accepted so that it does not pass on to the widgets around the page.
            event->accept();
            return;  // a page neither ends nor hides
        default:
            QWidget::keyPressEvent(event);
    }
}

void CPage::PickColourInto(std::string& field) {
    // Reading first keeps any unsaved edits in other controls, because PutFields later overwrites
    // every control from the fields.
    ReadControls();
    // Nothing is put back after a cancelled colour pick.
    if (const auto colour = PickColour(this, field)) {
        field = *colour;
        PutFields();
    }
}

void CPage::PickFileInto(std::string& field, const char* filter, FileResult result) {
    ReadControls();
    const QString chosen =
        PickFile(this, filter, FileMust::Exist, result, QString::fromStdString(field));
    // An empty result, as after a cancel, leaves the field unchanged, but the fields are still put
    // back.
    if (!chosen.isEmpty()) field = chosen.toStdString();
    PutFields();
}

void CPage::PickFontInto(const FontFields& font) {
    ReadControls();
    // FontFields holds references, so the assignments below write straight into the page's
    // settings.
    const FontChoice current{font.face, font.colour, font.bold, font.size, font.italic, font.underline};
    if (const auto chosen = PickFont(this, current)) {
        font.face = chosen->face;
        font.colour = chosen->colour;
        font.bold = chosen->bold;
        font.size = chosen->size;
        font.italic = chosen->italic;
        font.underline = chosen->underline;
    }
    PutFields();
}
