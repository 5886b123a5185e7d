// The program's window icon, from images kept ready to paint among its
// resources.
#pragma once

#include <QString>

namespace vcl::qt {

// Gives the program's windows the icon whose images are the resources in
// the folder of that name, once the first form has painted: the window
// shows no later for it.
void SetIconAfterFirstPaint(const QString& folder);

// Called by each form when it paints.
void FormPainted();

}  // namespace vcl::qt
