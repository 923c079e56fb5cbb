#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The font picker: family, style, size (fractions such as 10.5 allowed), underline, strike-out and
// a text colour, which a font choice here always includes. It opens with nothing chosen, or with
// the font it is given; OK is offered while the family box names an installed family (or still the
// given one, installed or not) and the size box holds a size, and returns what the boxes show. The installed families are listed only when the dialog shows,
// so creating it costs little.
class CFontDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont)
    Q_PROPERTY(QColor currentColor READ currentColor WRITE setCurrentColor)
  public:
    explicit CFontDialog(QWidget* parent = nullptr);

    QFont currentFont() const { return font_; }
    void setCurrentFont(const QFont& font);
    QColor currentColor() const { return colour_; }
    void setCurrentColor(const QColor& colour);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ListFamilies();
    void FamilyTyped(const QString& text);
    void FamilyChosen();
    void StyleChosen();
    void SizeChanged(const QString& text);
    void ColourChosen(int index);
    void ListStyles(const QString& family);
    void ListSizes(const QString& family, const QString& style);
    void ShowFont();  // the controls follow font_ and colour_
    void ShowSample();
    void Rebuild();  // font_ from family, style, size and the effects, when they show a font
    // The installed family that the family box names, letter case aside.
    QListWidgetItem* NamedFamily() const;
    // The family box names the family chosen in the list, or still the given family when that is
    // not installed, and the size is a number.
    bool ShowsAFont() const;
    // The family box names the given family, which is not installed.
    bool KeepsGivenFamily() const;

    QLineEdit* familyEdit_;
    QListWidget* families_;
    QListWidget* styles_;
    QComboBox* size_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* colours_;
    QLabel* sample_;
    QPushButton* ok_;

    QFont font_;
    QColor colour_ = Qt::black;
    QString givenFamily_;  // the family of the font the dialog was given
    bool chosen_ = false;   // a font was chosen or set; the dialog opens without one
    bool listed_ = false;   // families listed (first show)
    bool showing_ = false;  // controls being set by the program
    bool typing_ = false;   // the list follows what is typed into the family box
};
