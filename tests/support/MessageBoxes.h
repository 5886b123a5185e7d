// Answers the modal message boxes that an action opens, as a user would:
// each one is read, looked at while it is open, and closed with OK.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action,
                                 const std::function<void(const SeenBox&)>& whileOpen = {});
