// A small window for proving the accessibility harness: a push button whose
// clicks a label counts, and an edit field whose text a second label repeats.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Harness demo"));
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(QStringLiteral("Count"));
  auto* count = new QLabel(QStringLiteral("Clicked 0 times"));
  auto* entry = new QLineEdit;
  entry->setAccessibleName(QStringLiteral("Entry"));
  auto* echo = new QLabel(QStringLiteral("Echo: "));
  auto* quit = new QPushButton(QStringLiteral("Quit"));
  for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(count), static_cast<QWidget*>(entry),
                     static_cast<QWidget*>(echo), static_cast<QWidget*>(quit)})
    layout->addWidget(w);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, count,
                   [&] { count->setText(QStringLiteral("Clicked %1 times").arg(++clicks)); });
  QObject::connect(entry, &QLineEdit::textChanged, echo,
                   [echo](const QString& text) { echo->setText(QStringLiteral("Echo: ") + text); });
  QObject::connect(quit, &QPushButton::clicked, &app, [] { QCoreApplication::exit(3); });
  window.show();
  return app.exec();
}
