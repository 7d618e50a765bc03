/*
 * Starts the desktop host at its first scene and returns its status.
 */
#include "engine/engine.h"
#include "host/desktop/desktop_host.h"

int main() { return shelvora::host::RunOnDesktop("FirstScene", shelvora::ShippedResourceFolders()); }
