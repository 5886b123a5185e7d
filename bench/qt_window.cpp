// The toolkit's own cost: the main window written straight against Qt,
// with no component layer and no form description. Built with TUNED, it
// also makes the layer's start-up change, so that the layer's own cost
// shows beside it: the layer's window icon, from pixels, once the window
// has painted.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#ifdef TUNED
#include "vcl/qt/QtIcon.h"
#endif

namespace {

QFont Font(const char* family, bool boldItalic) {
    QFont font(family);
    font.setPixelSize(11);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

#ifdef TUNED
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        vcl::qt::FormPainted();
    }
};
#else
using Window = QWidget;
#endif

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef TUNED
    vcl::qt::SetIconAfterFirstPaint("icon");
#endif
    Window window;
    window.setWindowTitle(QString::fromUtf8("Calcula Raizes da Equaçao do 2º Grau"));
    window.move(0, 0);
    window.resize(304, 241);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(Font("Tahoma", false));

    const struct {
        const char* text;
        QRect place;
    } labels[] = {{"X² +", {88, 40, 20, 14}},
                  {"X +", {181, 40, 16, 14}},
                  {"= 0", {260, 40, 15, 14}},
                  {"x'=", {143, 92, 14, 14}},
                  {"x''=", {142, 147, 16, 14}}};
    for (const auto& label : labels) {
        auto* widget = new QLabel(QString::fromUtf8(label.text), &window);
        widget->setGeometry(label.place);
        widget->setFont(Font("Arial", false));
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const struct {
        const char* text;
        QRect place;
    } edits[] = {{"A", {32, 37, 50, 21}},
                 {"B", {125, 37, 50, 21}},
                 {"C", {204, 37, 50, 21}},
                 {"", {166, 90, 88, 21}},
                 {"", {166, 144, 88, 21}}};
    for (const auto& edit : edits) (new QLineEdit(edit.text, &window))->setGeometry(edit.place);
    const struct {
        const char* text;
        QRect place;
    } buttons[] = {
        {"Calcula Raizes", {32, 88, 97, 25}}, {"Limpa Tela", {32, 142, 97, 25}}, {"Instruções", {32, 192, 97, 25}}};
    for (const auto& button : buttons) {
        auto* widget = new QPushButton(QString::fromUtf8(button.text), &window);
        widget->setGeometry(button.place);
        widget->setFont(Font("Tahoma", true));
    }
    window.show();
    return application.exec();
}
