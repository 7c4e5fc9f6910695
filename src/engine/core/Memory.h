// The process's memory, as the system sees it.
#pragma once

namespace engine {

/// Gives the memory that has been freed, and that the allocator would otherwise keep for reuse, back to the system:
/// worth it after a great deal has been freed at once, as when a scene is left.
void GiveBackFreedMemory();

/// Lets large blocks, such as pictures, go back to the system as soon as they are freed, while the allocator keeps
/// what smaller ones leave at hand for the next frame.
void KeepLargeBlocksApart();

}  // namespace engine
