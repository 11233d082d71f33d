#pragma once

// When a service readies itself: as it is made, or later (at its first use, or when the program asks), so the
// program's window can show before the sound device, the speech engine and the controllers are ready.
enum class SetUp { Now, Later };
