#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
// Each test starts as a first run: what an earlier test's window remembered (its size, its last
// tabs, the recent forms) is gone.
class FreshSettings : public ::testing::EmptyTestEventListener {
  public:
    explicit FreshSettings(QString folder) : folder_(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        QDir(folder_).removeRecursively();
        QDir().mkpath(folder_);
    }

  private:
    QString folder_;
};
}  // namespace

// GUI tests run headless unless a platform is asked for explicitly.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Dialogs remember folders and history in the user's settings: keep each run's to itself.
    QTemporaryDir settings;
    if (settings.isValid()) setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (settings.isValid())
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(settings.path()));
    return RUN_ALL_TESTS();
}
