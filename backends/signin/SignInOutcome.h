#pragma once

namespace backends {

// How a configured sign-in stand-in answers the next sign-in.
enum class SignInOutcome { Success, Cancel, Failure };

} // namespace backends
