#pragma once
// The one API client joined to the session, its token store, and the service's sign-in options.

#include "core/state/provider.h"
#include "sign_in_options.h"

#include <memory>

class ApiClient;
class TokenStore;

// On AppConfig::apiUrl and the platform's secure storage. A 401 that cannot be cured ends the
// session (AuthController::sessionLost); every refresh hands its "me" to AuthController::applyMe.
// Closed when the container drops it.
extern const Provider<std::shared_ptr<ApiClient>> apiProvider;
// The client's token store.
extern const Provider<TokenStore *> tokenStoreProvider;
// Read once, when first watched.
extern const AsyncProvider<SignInOptions> authOptionsProvider;
