/*
 * Builds the preview pane for what a save would append. Each change of a watched page control
 * marks the text stale and starts a short single-shot timer. When the timer fires, the pane asks
 * the hint source for the text and puts it in a read-only box, which a syntax highlighter colours
 * as comments, keys and values. On every focus change, the lines written by the focused control
 * are tinted and brought into view. The pane's shown state is kept in an INI file in the
 * application's config folder. While the pane is hidden, changes only set the stale flag; showing
 * it again builds the text.
 */
#include "app/CLivePreview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/ControlHints.h"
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
    // Works one line (text block) at a time. A line starting with ';' is all comment. Otherwise
    // the text up to the first blank is the key and what follows that blank is the value: "Width
    // 120" gives key 0..5 and value 6..9. A line with no blank is all key.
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

}  // namespace

CLivePreview::CLivePreview(QWidget* parent, HintSource& source)
    : QWidget(parent),
      source_(source),
      edit_(new QPlainTextEdit(this)),
      toggle_(new QAction(tr("&Live Preview"), this)) {
    setObjectName(QStringLiteral("LivePreviewPane"));
    edit_->setObjectName(QStringLiteral("LivePreview"));
    edit_->setReadOnly(true);
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setAccessibleName(tr("Live Preview"));
    // The highlighter's parent is the document, which owns and deletes it, so no pointer to it is
    // kept.
    new SettingHighlighter(edit_->document(), edit_->palette());
    auto* caption = new QLabel(tr("Live preview: what a save would append now"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(caption);
    layout->addWidget(edit_, 1);

    // Schedule never restarts a running timer, so the first change of a burst sets when the build
    // happens. Continuous typing therefore still gets a build every 40 ms instead of waiting for a
    // pause.
    timer_.setSingleShot(true);
    timer_.setInterval(kWaitMs);
    connect(&timer_, &QTimer::timeout, this, &CLivePreview::UpdateNow);

    // Pages may build their controls later: those already built are watched now, and each later
    // ControlsBuilt signal runs Watch for that page.
    for (TextSide side : {TextSide::Label, TextSide::Taskbar})
        for (CPage* page : source_.SidePages(side)) {
            if (page->HasControls()) Watch(page);
            connect(page, &CPage::ControlsBuilt, this, [this, page] { Watch(page); });
        }
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (isVisible()) HighlightFocusLine();
    });

    toggle_->setObjectName(QStringLiteral("LivePreviewAction"));
    toggle_->setCheckable(true);
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    // A missing key reads as shown, so the pane starts visible until the user hides it.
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

// Writes the state at once so the next run starts the same way. A pane shown while changes wait is
// rebuilt immediately rather than showing old text.
void CLivePreview::SetShown(bool shown) {
    setVisible(shown);
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(kShownKey, shown);
    if (shown && stale_) UpdateNow();
}

// Connects every text field, plain-text box, checkable button and combo box found under the page
// to Schedule. findChildren sees only the widgets present at the time of the call.
void CLivePreview::Watch(CPage* page) {
    for (auto* w : page->findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QAbstractButton*>())
        if (w->isCheckable()) connect(w, &QAbstractButton::toggled, this, &CLivePreview::Schedule);
    for (auto* w : page->findChildren<QComboBox*>())
        connect(w, &QComboBox::currentTextChanged, this, &CLivePreview::Schedule);
}

// Always marks the text stale. While the pane is hidden no timer starts; showEvent or SetShown
// picks the change up later.
void CLivePreview::Schedule() {
    stale_ = true;
    if (isVisible() && !timer_.isActive()) timer_.start();
}

void CLivePreview::UpdateNow() {
    QElapsedTimer clock;
    clock.start();
    // Stopped first, so a build forced through UpdateNow is not followed by a second one from a
    // pending timeout.
    timer_.stop();
    const std::string before = text_;
    // Reading is what Show Settings does first: the fields then equal the controls. Nothing is
    // put back and the quit check's snapshot stays as it was.
    text_ = source_.TextToAppend();
    stale_ = false;
    // The box is refilled only when the text changed, or on the first build while it is still
    // empty. A build that finds no change leaves the box's content and scroll position alone.
    if (text_ != before || edit_->document()->isEmpty()) {
        // The box is empty until its first text; loading a second font family before that would
        // only delay the window's first paint.
        if (!fixedFont_) edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        fixedFont_ = true;
        QScrollBar* bar = edit_->verticalScrollBar();
        // Where the other text now comes first (the taskbar's tabs were shown), start at the top.
        const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
        // If the other side's text now comes first, the first lines differ and the view starts at
        // the top. Otherwise the scroll value read before the refill is put back after it.
        const int scrolled = firstLine(text_) == firstLine(before) ? bar->value() : 0;
        edit_->setPlainText(
            QString::fromStdString(text_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        bar->setValue(scrolled);
    }
    HighlightFocusLine();
    // nsecsElapsed divided by 1000 gives microseconds: 2,500,000 ns is stored as 2500.
    lastMicroseconds_ = clock.nsecsElapsed() / 1000;
}

// Finds the page and control id of the focused widget and asks for its key hint. It then tints
// every line whose key, read with that side's prefixes, equals the hint's key. When nothing
// matches or no page control has the focus, the empty list replaces the old marks.
void CLivePreview::HighlightFocusLine() {
    QList<QTextEdit::ExtraSelection> marks;
    const auto [page, id] = PageControl(QApplication::focusWidget());
    if (page) {
        const KeyHint hint = FindKeyHint(source_, page, id, false);
        const KeyFound& found = hint.found;
        // A list has no key to find its lines by.
        if (found.found && !found.prefix && !found.lines && found.written) {
            const std::vector<std::string> prefixes = SidePrefixes(source_.Form(), hint.side);
            QColor colour = edit_->palette().color(QPalette::Highlight);
            // An alpha of 70 out of 255 lets the highlighter's colours show through the tint.
            colour.setAlpha(70);
            bool first = true;
            for (QTextBlock block = edit_->document()->begin(); block.isValid();
                 block = block.next()) {
                const std::string line = block.text().toStdString();
                if (LineKey(line, prefixes) != found.key) continue;
                QTextEdit::ExtraSelection mark;
                mark.format.setBackground(colour);
                mark.format.setProperty(QTextFormat::FullWidthSelection, true);
                mark.cursor = QTextCursor(block);
                marks.append(mark);
                if (first) {
                    // Bring the line into view without moving the focus: a line out of view comes
                    // to the middle, with the lines around it.
                    const bool inView =
                        edit_->viewport()->rect().contains(edit_->cursorRect(QTextCursor(block)));
                    // Moving the box's text cursor scrolls it without taking the focus;
                    // centerCursor runs only when the first matching line was out of view.
                    edit_->setTextCursor(QTextCursor(block));
                    if (!inView) edit_->centerCursor();
                    first = false;
                }
            }
        }
    }
    edit_->setExtraSelections(marks);
}

void CLivePreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // isVisible is already true at this point, so Schedule starts the timer and queues one build
    // rather than building inside the show event.
    if (stale_) Schedule();
}
