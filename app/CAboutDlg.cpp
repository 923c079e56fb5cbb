/*
 * Builds the About dialog: a picture drawn from the tool's SVG at the screen's scale, beside
 * wrapped paragraphs of version notes, with an OK button that accepts the dialog. When the SVG
 * cannot be read, the picture falls back to the application icon at the same size and scale.
 */
#include "app/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "widgets/AppResources.h"

// The resources of a static library are registered only when asked for (outside any namespace,
// as the macro needs).
static void InitAppResources() {
    Q_INIT_RESOURCE(app);
}

namespace {
// The tool's picture, drawn from its SVG for the screen's scale, so that it stays sharp at 200 %.
QPixmap Picture(const QWidget* on, int size) {
    InitAppResources();
    const qreal scale = on->devicePixelRatioF();
    // The pixmap is sized in device pixels, so 48 at a ratio of 2.0 gives 96×96. Setting the
    // device pixel ratio below makes it lay out as 48 logical pixels.
    QPixmap picture(QSize(size, size) * scale);
    // The fill keeps the areas the SVG leaves empty see-through rather than holding undefined
    // pixels.
    picture.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/app/corvid.svg"));
    if (!svg.isValid()) return AppIcon().pixmap(QSize(size, size), scale);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    picture.setDevicePixelRatio(scale);
    return picture;
}
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("CAboutDlg");
    setWindowTitle(tr("About Corvids Config Tool"));
    setWindowIcon(AppIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName("AboutPicture");
    icon->setPixmap(Picture(this, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    const char* paragraphs[] = {
        QT_TR_NOOP("Corvids DonfigTool Version 1.0"),
        QT_TR_NOOP("This Tool is created for Corvids 3.x (Plinth-1.1)\n"
                   "It is Possible that there will be settings missing in further Corvids "
                   "versions."),
        QT_TR_NOOP("Improtant Information:\n"
                   "This tool is not able to do all the stuff for you, so you have to read also "
                   "the Tessel document for understanding the Settings and use the right.\n "),
        QT_TR_NOOP("* To use these Settings right, please read the FAQ "),
    };
    for (const char* text : paragraphs) {
        // QT_TR_NOOP above only marks the strings for translation; tr looks them up here, in this
        // class's context.
        auto* label = new QLabel(tr(text), this);
        label->setWordWrap(true);
        texts->addWidget(label);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("1");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // A stretch of 1 gives the text column all the extra width, while the picture keeps its own
    // size.
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(420);
}
