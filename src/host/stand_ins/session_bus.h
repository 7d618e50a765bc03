// The desktop's message bus, behind which the keyring and the notifications live.
#pragma once

namespace shelvora::host {

/// Ask this first: where there is no bus, the desktop's libraries start one of their own and print warnings.
bool HasSessionBus();

}  // namespace shelvora::host
