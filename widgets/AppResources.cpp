#include "widgets/AppResources.h"

#include <QIconEngine>
#include <QPainter>

// A resource compiled into a static library is registered only when asked for (outside any
// namespace, as the macro needs).
static void InitResources() {
    Q_INIT_RESOURCE(corvid);
}

namespace {
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// Reads the pictures only when something draws the icon: decoding them at start loads every image
// format plugin, which the offscreen first paint never needs.
class LazyIconEngine : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("CorvidAppIcon"); }
    QIconEngine* clone() const override { return new LazyIconEngine; }

  private:
    // Loaded once for the whole process and kept until it ends: its pixmaps must not outlive the
    // application object.
    static const QIcon& Loaded() {
        static const QIcon* icon = [] {
            InitResources();
            auto* sizes = new QIcon;
            for (int size : kIconSizes)
                sizes->addFile(QStringLiteral(":/corvid-%1.png").arg(size), QSize(size, size));
            return sizes;
        }();
        return *icon;
    }
};
}  // namespace

QIcon AppIcon() {
    // In sizes of its own, so that no window decodes a large picture for its icon.
    return QIcon(new LazyIconEngine);
}
