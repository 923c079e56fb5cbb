#include "app/CLivePreview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/CConfigToolDlg.h"
#include "app/KeyHints.h"
#include "pages/CPage.h"

namespace {
// Coalesces a burst of changes (typing) into one build.
constexpr int kWaitMs = 40;
constexpr char kShownKey[] = "View/LivePreview";

// Comment lines, keys and values in the colours of the box's palette.
class SettingHighlighter : public QSyntaxHighlighter {
  public:
    SettingHighlighter(QTextDocument* document, const QPalette& palette)
        : QSyntaxHighlighter(document) {
        comment_.setForeground(palette.color(QPalette::PlaceholderText));
        comment_.setFontItalic(true);
        key_.setFontWeight(QFont::Bold);
        value_.setForeground(palette.color(QPalette::Link));
    }

  protected:
    void highlightBlock(const QString& text) override {
        if (text.startsWith(QLatin1Char(';'))) {
            setFormat(0, int(text.size()), comment_);
            return;
        }
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        const int keyEnd = blank < 0 ? int(text.size()) : int(blank);
        setFormat(0, keyEnd, key_);
        if (keyEnd < text.size()) setFormat(keyEnd + 1, int(text.size()) - keyEnd - 1, value_);
    }

  private:
    QTextCharFormat comment_, key_, value_;
};

// The page and resource number of a page control, or of the control that holds widget (an
// editable combo's line edit).
std::pair<CPage*, int> PageControl(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        bool numeric = false;
        const int id = w->objectName().toInt(&numeric);
        if (!numeric) continue;
        for (QWidget* up = w->parentWidget(); up; up = up->parentWidget())
            if (auto* page = qobject_cast<CPage*>(up)) return {page, id};
        return {nullptr, 0};
    }
    return {nullptr, 0};
}

// The label name and the taskbar name: every key of their text starts with them.
bool IsNameBox(const FormSettings& form, const ControlBinder::BoundField& bound) {
    return bound.Address() == &form.labelMain.LabelName ||
           bound.Address() == &form.taskMain.TaskbarName;
}
}  // namespace

CLivePreview::CLivePreview(CConfigToolDlg& window)
    : QWidget(&window),
      window_(window),
      edit_(new QPlainTextEdit(this)),
      toggle_(new QAction(QStringLiteral("&Live Preview"), this)) {
    setObjectName(QStringLiteral("LivePreviewPane"));
    edit_->setObjectName(QStringLiteral("LivePreview"));
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setAccessibleName(QStringLiteral("Live Preview"));
    new SettingHighlighter(edit_->document(), edit_->palette());
    auto* caption = new QLabel(QStringLiteral("Live preview: what a save would append now"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(edit_, 1);

    timer_.setSingleShot(true);
    timer_.setInterval(kWaitMs);
    connect(&timer_, &QTimer::timeout, this, &CLivePreview::UpdateNow);

    std::vector<CPage*> pages = LabelSide(window_).pages;
    for (CPage* page : TaskbarSide(window_).pages) pages.push_back(page);
    for (CPage* page : pages) {
        if (page->HasControls()) Watch(page);
        connect(page, &CPage::ControlsBuilt, this, [this, page] { Watch(page); });
    }
    if (auto* module = qobject_cast<QComboBox*>(window_.Control(1262)))
        connect(module, &QComboBox::currentIndexChanged, this, &CLivePreview::Schedule);
    for (int id : {1305, 1306})
        if (auto* box = qobject_cast<QCheckBox*>(window_.Control(id)))
            connect(box, &QCheckBox::toggled, this, &CLivePreview::Schedule);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (isVisible()) HighlightFocusLine();
    });

    toggle_->setObjectName(QStringLiteral("LivePreviewAction"));
    toggle_->setCheckable(true);
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    const bool shown = settings.value(kShownKey, true).toBool();
    toggle_->setChecked(shown);
    setVisible(shown);
    connect(toggle_, &QAction::toggled, this, &CLivePreview::SetShown);
}

CLivePreview::~CLivePreview() = default;

QString CLivePreview::SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/view.ini");
}

void CLivePreview::SetShown(bool shown) {
    setVisible(shown);
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(kShownKey, shown);
    if (shown && stale_) UpdateNow();
}

void CLivePreview::Watch(CPage* page) {
    for (auto* w : page->findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QAbstractButton*>())
        if (w->isCheckable()) connect(w, &QAbstractButton::toggled, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QComboBox*>())
        connect(w, &QComboBox::currentTextChanged, this, &CLivePreview::Schedule);

    for (const ControlBinder::BoundField& bound : page->BoundFields()) {
        QWidget* control = page->Control(bound.id);
        if (!control) continue;
        control->installEventFilter(this);
        const bool valued =
            bound.edit && ((bound.style.upper && bound.style.maxLength == 6) ||
                           bound.style.maxValue > 0 || IsNameBox(window_.Form(), bound));
        if (!valued) continue;
        const int id = bound.id;
        connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, this,
                [this, page, id] { MarkValue(page, id); });
        MarkValue(page, id);
    }
}

void CLivePreview::Schedule() {
    stale_ = true;
    if (isVisible() && !timer_.isActive()) timer_.start();
}

void CLivePreview::ReadAll() {
    // Reading is what Show Settings does first: the fields then equal the controls. Nothing is
    // put back and the quit check's snapshot stays as it was.
    window_.ReadControls();
    text_.clear();
    std::string label = window_.BuildLabelText(false);
    std::string taskbar = window_.BuildTaskbarText();
    if (window_.ShowSaveLabel == 1) text_ = std::move(label);
    if (window_.ShowSaveTaskbar == 1) text_ += taskbar;
}

void CLivePreview::UpdateNow() {
    QElapsedTimer clock;
    clock.start();
    timer_.stop();
    const std::string before = text_;
    ReadAll();
    stale_ = false;
    if (text_ != before || edit_->document()->isEmpty()) {
        // The box is empty until its first text; loading a second font family before that would
        // only delay the window's first paint.
        if (!fixedFont_) edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        fixedFont_ = true;
        QScrollBar* bar = edit_->verticalScrollBar();
        const int scrolled = bar->value();
        edit_->setPlainText(
            QString::fromStdString(text_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        bar->setValue(scrolled);
    }
    HighlightFocusLine();
    lastMicroseconds_ = clock.nsecsElapsed() / 1000;
}

void CLivePreview::HighlightFocusLine() {
    QList<QTextEdit::ExtraSelection> marks;
    const auto [page, id] = PageControl(QApplication::focusWidget());
    if (page) {
        const TextSide side = SideOf(page);
        const KeyHint hint = FindKeyHint(side, page, id, false);
        if (hint.found && !hint.prefix && hint.written) {
            QColor colour = edit_->palette().color(QPalette::Highlight);
            colour.setAlpha(70);
            const std::string key = hint.key.toStdString();
            bool first = true;
            for (QTextBlock block = edit_->document()->begin(); block.isValid();
                 block = block.next()) {
                const std::string line = block.text().toStdString();
                if (LineKey(line, side.prefixes) != key) continue;
                QTextEdit::ExtraSelection mark;
                mark.format.setBackground(colour);
                mark.format.setProperty(QTextFormat::FullWidthSelection, true);
                mark.cursor = QTextCursor(block);
                marks.append(mark);
                if (first) {
                    // Bring the line into view without moving the focus.
                    QTextCursor at(block);
                    edit_->setTextCursor(at);
                    edit_->ensureCursorVisible();
                    first = false;
                }
            }
        }
    }
    edit_->setExtraSelections(marks);
}

TextSide CLivePreview::SideOf(CPage* page) {
    TextSide label = LabelSide(window_);
    if (std::find(label.pages.begin(), label.pages.end(), page) != label.pages.end()) return label;
    return TaskbarSide(window_);
}

void CLivePreview::MarkValue(CPage* page, int id) {
    auto* edit = qobject_cast<QLineEdit*>(page->Control(id));
    if (!edit) return;
    for (const ControlBinder::BoundField& bound : page->BoundFields()) {
        if (bound.id != id) continue;
        const QString why = ValueHint(bound, edit->text(), IsNameBox(window_.Form(), bound));
        if (why == edit->property("valueHint").toString()) return;
        edit->setProperty("valueHint", why);
        if (why.isEmpty()) {
            edit->setPalette(QPalette());
        } else {
            QPalette marked = edit->palette();
            marked.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
            marked.setColor(QPalette::Text, QApplication::palette().color(QPalette::ToolTipText));
            edit->setPalette(marked);
        }
        return;
    }
}

QString CLivePreview::HintFor(QWidget* control) {
    const auto [page, id] = PageControl(control);
    if (!page) return {};
    ReadAll();
    const TextSide side = SideOf(page);
    QStringList parts;
    if (QWidget* box = page->Control(id)) {
        const QString why = box->property("valueHint").toString();
        if (!why.isEmpty()) parts << why;
    }
    const QString key = KeyHintText(FindKeyHint(side, page, id, true), side);
    if (!key.isEmpty()) parts << key;
    return parts.join(QLatin1Char('\n'));
}

void CLivePreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) Schedule();
}

bool CLivePreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        if (auto* control = qobject_cast<QWidget*>(watched)) control->setToolTip(HintFor(control));
    return QWidget::eventFilter(watched, event);
}
