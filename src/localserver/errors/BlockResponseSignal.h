#pragma once

/// Thrown by a service that wants no reply written for its request.
struct BlockResponseSignal {};
