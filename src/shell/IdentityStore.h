#pragma once

class AppRoot;
class CloudSync;

/// Keeps the identity that a login page reported, and moves on to the bookshelf.
class IdentityStore
{
public:
    IdentityStore(AppRoot &app, CloudSync &sync) : m_app(app), m_sync(sync) {}

    /// Stores the record in SharedData's LoginData. Nothing of it is ever logged. An identity that cannot be
    /// stored leaves the learner as they were, and the bookshelf or the waiting sync says so.
    void updateSettingCognitoID();

private:
    AppRoot &m_app;
    CloudSync &m_sync;
};
