// The toolkit's own cost: the main window written straight against Qt,
// with no component layer; it reads only the places of its controls from
// the form description, as the program does, and knows nothing else of
// it. Built with TUNED, it
// also makes the layer's start-up change, so that the layer's own cost
// shows beside it: the layer's window icon, from pixels, once the window
// has painted.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "FormLayout.h"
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

QRect Rect(const Place& place) {
    return {place.left, place.top, place.width, place.height};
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
    QFile description(":/TFORM1");
    if (!description.open(QIODevice::ReadOnly)) return 1;
    const FormLayout layout = ReadFormLayout(description.readAll().toStdString());
    Window window;
    window.setWindowTitle(QString::fromUtf8("Calcula Raizes da Equaçao do 2º Grau"));
    window.move(0, 0);
    window.resize(layout.clientWidth, layout.clientHeight);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(Font("Tahoma", false));

    const struct {
        const char *name, *text;
    } labels[] = {{"Label2", "X² +"}, {"Label3", "X +"}, {"Label4", "= 0"}, {"Label1", "x'="}, {"Label5", "x''="}};
    for (const auto& label : labels) {
        auto* widget = new QLabel(QString::fromUtf8(label.text), &window);
        widget->setGeometry(Rect(layout.Of(label.name)));
        widget->setFont(Font("Arial", false));
        widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const struct {
        const char *name, *text;
    } edits[] = {{"Edit1", "A"}, {"Edit2", "B"}, {"Edit3", "C"}, {"Edit4", ""}, {"Edit5", ""}};
    for (const auto& edit : edits) (new QLineEdit(edit.text, &window))->setGeometry(Rect(layout.Of(edit.name)));
    const struct {
        const char *name, *text;
    } buttons[] = {{"Button1", "Calcula Raizes"}, {"Button2", "Limpa Tela"}, {"Button3", "Instruções"}};
    for (const auto& button : buttons) {
        auto* widget = new QPushButton(QString::fromUtf8(button.text), &window);
        widget->setGeometry(Rect(layout.Of(button.name)));
        widget->setFont(Font("Tahoma", true));
    }
    window.show();
    return application.exec();
}
