#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The three declarations that make a C++ class something QML can bind to. Each leaves the access at public.

/// Names the class for QML, which is handed its objects and never creates one.
#define BRELO_QML_TYPE(Name)                                                                                 \
    QML_NAMED_ELEMENT(Name)                                                                                  \
    QML_UNCREATABLE("made by the application")                                                               \
public:

/// A value that QML reads and C++ writes: `name()`, `setter(value)` and the signal `nameChanged()`.
#define BRELO_PROPERTY(Type, name, setter, ...)                                                              \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                     \
private:                                                                                                     \
    Type m_##name{__VA_ARGS__};                                                                              \
                                                                                                             \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(Type const &value)                                                                           \
    {                                                                                                        \
        if (m_##name == value)                                                                               \
            return;                                                                                          \
        m_##name = value;                                                                                    \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();

/// A public member object that QML reads under the same name. It is constructed from its owner and its name,
/// followed by any further arguments.
#define BRELO_PART(Type, name, ...)                                                                          \
    Q_PROPERTY(Type *name READ name##Part CONSTANT)                                                          \
public:                                                                                                      \
    Type name{this, #name, __VA_ARGS__};                                                                     \
    Type *name##Part()                                                                                       \
    {                                                                                                        \
        return &name;                                                                                        \
    }
