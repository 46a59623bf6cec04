#include "platform/faces/Faces.h"

// A desktop program's faces are in its folder, found by the system: none are built in or fetched.
void addBuiltInFaces() {}

void bringFaces(const QStringList & /*files*/, std::function<void(const QStringList &)> ready)
{
    ready({});
}
