/*
 * A font picker dialog that returns a font, with underline, strike-out and a point size that may
 * have one decimal, plus a separate text colour. The constructor builds and wires the controls,
 * but installed families are listed only on the first show. setCurrentFont and setCurrentColor
 * store the values and push them into the controls through ShowFont. User edits then flow through
 * FamilyTyped, FamilyChosen, StyleChosen and SizeChanged into Rebuild, which recomputes font_ and
 * whether OK is enabled. While the program itself sets controls, the showing_ flag mutes these
 * handlers, and ShowSample draws font_ in colour_.
 */
#include "widgets/CFontDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The name is only marked for translation in the "CFontDialog" context; tr translates it when the
// combo entry is added.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
// Entry order fixes combo indices 0 to 15, so a custom colour always goes at index kBasicCount,
// just after them.
constexpr NamedColour kBasicColours[] = {
    {QT_TRANSLATE_NOOP("CFontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("CFontDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("CFontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("CFontDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("CFontDialog", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("CFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("CFontDialog", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("CFontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("CFontDialog", "Silver"), 0xc0c0c0},
    {QT_TRANSLATE_NOOP("CFontDialog", "Red"), 0xff0000},
    {QT_TRANSLATE_NOOP("CFontDialog", "Lime"), 0x00ff00},
    {QT_TRANSLATE_NOOP("CFontDialog", "Yellow"), 0xffff00},
    {QT_TRANSLATE_NOOP("CFontDialog", "Blue"), 0x0000ff},
    {QT_TRANSLATE_NOOP("CFontDialog", "Fuchsia"), 0xff00ff},
    {QT_TRANSLATE_NOOP("CFontDialog", "Aqua"), 0x00ffff},
    {QT_TRANSLATE_NOOP("CFontDialog", "White"), 0xffffff},
};
// This is 16, so "Other..." sits at index 16, or at 17 once a custom entry has been inserted ahead
// of it.
constexpr int kBasicCount = int(std::size(kBasicColours));

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    // The default black one-pixel pen outlines 0..13 so the border stays inside the 14-pixel
    // square. The temporary painter ends with this statement, before the pixmap is wrapped in an
    // icon.
    QPainter(&pixmap).drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

QString SizeText(double points) {
    // Rounds to one decimal, and 'g' drops trailing zeros: 10.0 gives "10" and 10.54 gives "10.5".
    // A non-positive size, such as an unset one, gives empty text, which ShowsAFont then rejects.
    return points > 0 ? QString::number(std::round(points * 10) / 10, 'g', 6) : QString();
}

// The style of a family nearest to the weight and slant asked for; among equals the shortest
// name, which is the plain face ("Book" before "Condensed").
QString NearestStyle(const QString& family, int weight, bool italic) {
    QString best;
    int bestDistance = INT_MAX;
    for (const QString& style : QFontDatabase::styles(family)) {
        // The slant comes from the face itself: the database reports oblique faces as upright.
        const QFont face = QFontDatabase::font(family, style, 10);
        // A slant mismatch (100000) outweighs any weight gap on Qt's weight scale, and each weight
        // unit (×100) outweighs the name length. For weight 400 upright, "Regular" at 400 scores 7
        // while "Medium" at 500 scores 10006. A family with no styles yields an empty string.
        const int distance = (face.italic() != italic ? 100000 : 0) +
                             std::abs(face.weight() - weight) * 100 + int(style.size());
        if (distance < bestDistance) best = style, bestDistance = distance;
    }
    return best;
}
}  // namespace

CFontDialog::CFontDialog(QWidget* parent)
    : QDialog(parent),
      familyEdit_(new QLineEdit(this)),
      families_(new QListWidget(this)),
      styles_(new QListWidget(this)),
      size_(new QComboBox(this)),
      strikeOut_(new QCheckBox(tr("Strikeout"), this)),
      underline_(new QCheckBox(tr("Underline"), this)),
      colours_(new QComboBox(this)),
      sample_(new QLabel("AaBbYyZz", this)) {
    // Fixed object names make each control findable by name.
    setObjectName("CFontDialog");
    setWindowTitle(tr("Font"));
    familyEdit_->setObjectName("family");
    families_->setObjectName("families");
    styles_->setObjectName("styles");
    size_->setObjectName("size");
    strikeOut_->setObjectName("strikeOut");
    underline_->setObjectName("underline");
    colours_->setObjectName("colour");

    size_->setEditable(true);
    // With NoInsert, a typed size stays in the edit text and is never added to the list.
    size_->setInsertPolicy(QComboBox::NoInsert);
    auto* sizeRule = new QDoubleValidator(1, 1638, 1, size_);
    sizeRule->setNotation(QDoubleValidator::StandardNotation);
    sizeRule->setLocale(QLocale::c());
    size_->setValidator(sizeRule);
    // Each basic entry carries its QColor as item data, which setCurrentColor's findData matches
    // against.
    for (const NamedColour& c : kBasicColours)
        colours_->addItem(Swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));
    // This entry has no data, so itemData gives an invalid QColor, which is how ColourChosen
    // recognises it.
    colours_->addItem(tr("Other..."));

    // textEdited fires only for user typing, not for setText. ShowFont and FamilyChosen can
    // therefore fill the box without re-entering FamilyTyped.
    connect(familyEdit_, &QLineEdit::textEdited, this, &CFontDialog::FamilyTyped);
    connect(families_, &QListWidget::currentRowChanged, this, [this] { FamilyChosen(); });
    connect(styles_, &QListWidget::currentRowChanged, this, [this] { StyleChosen(); });
    connect(size_, &QComboBox::currentTextChanged, this, &CFontDialog::SizeChanged);
    connect(strikeOut_, &QCheckBox::toggled, this, [this] { Rebuild(); });
    connect(underline_, &QCheckBox::toggled, this, [this] { Rebuild(); });
    // activated fires only on a user choice, so setCurrentIndex in setCurrentColor does not loop
    // back here.
    connect(colours_, &QComboBox::activated, this, &CFontDialog::ColourChosen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName("1");
    // OK stays off until the controls show a complete font; Rebuild and ShowFont switch it.
    ok_->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");
    for (QAbstractButton* b : buttons->buttons())
        static_cast<QPushButton*>(b)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* lists = new QGridLayout;
    // Gives the buddy an accessible name from the caption with '&' and ':' removed, so "&Font:"
    // becomes "Font".
    const auto caption = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        buddy->setAccessibleName(QString(text).remove(u'&').remove(u':'));
        return label;
    };
    lists->addWidget(caption(tr("&Font:"), familyEdit_), 0, 0);
    lists->addWidget(familyEdit_, 1, 0);
    lists->addWidget(families_, 2, 0);
    lists->addWidget(caption(tr("Font st&yle:"), styles_), 0, 1);
    lists->addWidget(styles_, 1, 1, 2, 1);
    lists->addWidget(caption(tr("&Size:"), size_), 0, 2);
    lists->addWidget(size_, 1, 2, Qt::AlignTop);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 2);
    lists->setColumnStretch(2, 1);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addWidget(caption(tr("&Color:"), colours_));
    effectsLayout->addWidget(colours_);
    effectsLayout->addStretch(1);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumHeight(60);
    sampleLayout->addWidget(sample_);

    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sampleBox, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    resize(460, 400);
}

void CFontDialog::showEvent(QShowEvent* event) {
    // Listing families is deferred to the first show and done only once.
    if (!listed_) ListFamilies();
    QDialog::showEvent(event);
}

void CFontDialog::ListFamilies() {
    listed_ = true;
    // Suppresses FamilyChosen while items are added and the current row is cleared. Row -1 makes
    // the dialog open with no family selected.
    showing_ = true;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) families_->addItem(family);
    families_->setCurrentRow(-1);
    showing_ = false;
    // A font given before the first show reaches the controls only now.
    if (chosen_) ShowFont();
}

void CFontDialog::setCurrentFont(const QFont& font) {
    font_ = font;
    // Remembered so a family that is not installed can still be typed or kept and returned (see
    // KeepsGivenFamily).
    givenFamily_ = font.family();
    chosen_ = true;
    if (font_.pointSizeF() <= 0 && font_.pixelSize() > 0) {
        // Sizes are points here; a pixel size is converted at the screen's resolution.
        const qreal dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
        // For example, 16 px at 96 dpi gives 16 × 72 / 96 = 12 pt. Without a screen, 96 dpi is
        // assumed.
        font_.setPointSizeF(font_.pixelSize() * 72.0 / dpi);
    }
    if (listed_) ShowFont();
    ShowSample();
}

void CFontDialog::setCurrentColor(const QColor& colour) {
    colour_ = colour;
    showing_ = true;
    int index = colours_->findData(colour_);
    if (index < 0) {
        // A colour outside the basic ones gets its own entry before "Other...".
        if (colours_->count() > kBasicCount + 1) colours_->removeItem(kBasicCount);
        colours_->insertItem(kBasicCount, Swatch(colour_), colour_.name(), colour_);
        index = kBasicCount;
    }
    colours_->setCurrentIndex(index);
    showing_ = false;
    ShowSample();
}

void CFontDialog::FamilyTyped(const QString& text) {
    // Typing moves to the family named, else to the first family that begins with the text, as a
    // list box does.
    QListWidgetItem* found = NamedFamily();
    // Runs only when no exact match exists. Typing "ar" with "Arial" listed moves the list to
    // Arial but leaves "ar" in the box, so OK stays off.
    for (int row = 0; !found && !text.isEmpty() && row < families_->count(); ++row)
        if (families_->item(row)->text().startsWith(text, Qt::CaseInsensitive))
            found = families_->item(row);
    if (found) {
        // Tells FamilyChosen not to overwrite the text being typed with the full family name.
        typing_ = true;
        families_->setCurrentItem(found);
        typing_ = false;
        families_->scrollToItem(found);
    }
    Rebuild();  // the list may not have moved, but OK may have to go or come
}

QListWidgetItem* CFontDialog::NamedFamily() const {
    const QString typed = familyEdit_->text();
    if (typed.isEmpty()) return nullptr;
    const auto found = families_->findItems(typed, Qt::MatchFixedString);  // letter case aside
    // On duplicate names, the first listed item wins.
    return found.isEmpty() ? nullptr : found.first();
}

bool CFontDialog::KeepsGivenFamily() const {
    // True only when the box text matches no installed family but equals the given family,
    // ignoring case. An installed given family goes through NamedFamily instead.
    return !givenFamily_.isEmpty() && !NamedFamily() &&
           familyEdit_->text().compare(givenFamily_, Qt::CaseInsensitive) == 0;
}

bool CFontDialog::ShowsAFont() const {
    QString size = size_->currentText();
    int pos = 0;
    // The named item must also be the current one, so a prefix match made while typing does not
    // count. A size of 0 or empty text is not Acceptable, which keeps OK off.
    return ((NamedFamily() && NamedFamily() == families_->currentItem()) || KeepsGivenFamily()) &&
           size_->validator()->validate(size, pos) == QValidator::Acceptable;
}

void CFontDialog::FamilyChosen() {
    // Ignores changes made by the program and a cleared selection.
    if (showing_ || !families_->currentItem()) return;
    const QString family = families_->currentItem()->text();
    // Only a choice in the list goes into the box: a family found while typing would replace
    // the text being typed.
    if (!typing_) familyEdit_->setText(family);
    // Muted so StyleChosen and SizeChanged do not rebuild from half-filled controls; Rebuild runs
    // once at the end.
    showing_ = true;
    ListStyles(family);
    // Keep the weight and slant chosen so far where the family has them.
    const int weight = chosen_ ? font_.weight() : QFont::Normal;
    const QString style = NearestStyle(family, weight, font_.italic());
    const auto found = styles_->findItems(style, Qt::MatchExactly);
    styles_->setCurrentItem(found.isEmpty() ? styles_->item(0) : found.first());
    ListSizes(family, style);
    // A first choice with no size typed starts at 10 points.
    if (size_->currentText().isEmpty()) size_->setEditText("10");
    showing_ = false;
    Rebuild();
}

void CFontDialog::StyleChosen() {
    if (showing_) return;
    Rebuild();
}

void CFontDialog::SizeChanged(const QString&) {
    if (showing_) return;
    Rebuild();
}

void CFontDialog::ColourChosen(int index) {
    QColor colour = colours_->itemData(index).value<QColor>();
    if (!colour.isValid()) {  // "Other..."
        QColorDialog picker(colour_, this);
        picker.setOption(QColorDialog::DontUseNativeDialog);
        picker.setWindowTitle(tr("Color"));
        // Cancel keeps the current colour, and setCurrentColor then moves the combo back off
        // "Other...".
        colour = picker.exec() == QDialog::Accepted ? picker.selectedColor() : colour_;
    }
    setCurrentColor(colour);
}

void CFontDialog::ListStyles(const QString& family) {
    styles_->clear();
    styles_->addItems(QFontDatabase::styles(family));
}

void CFontDialog::ListSizes(const QString& family, const QString& style) {
    // Clearing the combo empties its edit text, so the typed size is saved and restored
    // afterwards.
    const QString typed = size_->currentText();
    size_->clear();
    QList<int> sizes = QFontDatabase::smoothSizes(family, style);
    // A family with no smooth sizes listed gets the standard sizes.
    if (sizes.isEmpty()) sizes = QFontDatabase::standardSizes();
    for (int points : sizes) size_->addItem(QString::number(points));
    // No list entry is forced current, so the restored text is what counts.
    size_->setCurrentIndex(-1);
    size_->setEditText(typed);
}

void CFontDialog::Rebuild() {
    if (showing_) return;
    // OK returns what the boxes show, so it is offered only while they show a font.
    ok_->setEnabled(ShowsAFont());
    if (!ok_->isEnabled()) return;
    // Only the family, size and effects change; weight and slant stay as font_ had them.
    if (KeepsGivenFamily()) {
        // A family that is not installed keeps the weight and slant it was given with.
        font_.setFamily(givenFamily_);
        font_.setPointSizeF(QLocale::c().toDouble(size_->currentText()));
        font_.setUnderline(underline_->isChecked());
        font_.setStrikeOut(strikeOut_->isChecked());
        ShowSample();
        return;
    }
    // Not null here: ShowsAFont passed and KeepsGivenFamily failed, so the current item is the
    // named family.
    const QString family = families_->currentItem()->text();
    const QString style = styles_->currentItem() ? styles_->currentItem()->text() : QString();
    const double points = QLocale::c().toDouble(size_->currentText());
    QFont font = QFontDatabase::font(family, style, std::max(1, int(points)));
    // The database takes whole points, so the fraction is set afterwards: 10.5 builds a 10 pt
    // face, then sets 10.5.
    font.setPointSizeF(points);
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikeOut_->isChecked());
    font_ = font;
    chosen_ = true;
    ShowSample();
}

void CFontDialog::ShowFont() {
    showing_ = true;
    // If the family is not installed, no item is selected and the styles stay empty, but the box
    // still shows the family, so KeepsGivenFamily can offer OK.
    const auto found = families_->findItems(font_.family(), Qt::MatchFixedString);
    families_->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    familyEdit_->setText(font_.family());
    styles_->clear();
    if (!found.isEmpty()) {
        const QString family = found.first()->text();
        ListStyles(family);
        const QString style = NearestStyle(family, font_.weight(), font_.italic());
        const auto styleFound = styles_->findItems(style, Qt::MatchExactly);
        styles_->setCurrentItem(styleFound.isEmpty() ? nullptr : styleFound.first());
        ListSizes(family, style);
    }
    // An unset size leaves the box empty.
    size_->setEditText(SizeText(font_.pointSizeF()));
    underline_->setChecked(font_.underline());
    strikeOut_->setChecked(font_.strikeOut());
    showing_ = false;
    // OK is set directly rather than through Rebuild, so font_ is not rebuilt from the controls
    // (for example from the nearest style) until the user changes something.
    ok_->setEnabled(ShowsAFont());
}

void CFontDialog::ShowSample() {
    QFont shown = font_;
    // Only the sample is capped at 48 pt; font_ keeps its size.
    if (shown.pointSizeF() > 48) shown.setPointSizeF(48);  // a sample, not a poster
    sample_->setFont(shown);
    QPalette palette = sample_->palette();
    // The colour goes through the label's palette, since QFont carries no colour.
    palette.setColor(QPalette::WindowText, colour_);
    sample_->setPalette(palette);
}
