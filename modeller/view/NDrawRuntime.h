// Run-time class records of the 2D drawing classes: each class has a record (class name,
// object size, schema 1, a creation function) through which it can be created by class and
// asked for its class. None of these classes is written to or read from a file.
#pragma once

class NDrawRoot;

struct NRuntimeClass {
    const char* className;
    int objectSize;
    unsigned schema;
    // Null for a class that cannot be created by class.
    NDrawRoot* (*create)();

    // A new object of the class, or null; the caller owns it.
    NDrawRoot* CreateObject() const { return create ? create() : nullptr; }
};

// The root of the drawing classes.
class NDrawRoot {
public:
    virtual ~NDrawRoot() = default;
    virtual const NRuntimeClass& GetRuntimeClass() const = 0;
};

// Defines the record of a class created by its default constructor.
#define NDRAW_CREATABLE_CLASS(Class)                                                             \
    namespace {                                                                                  \
    NDrawRoot* Create##Class() { return new Class; }                                             \
    }                                                                                            \
    const NRuntimeClass Class::kRuntimeClass = {#Class, static_cast<int>(sizeof(Class)), 1,      \
                                                &Create##Class};                                 \
    const NRuntimeClass& Class::GetRuntimeClass() const { return kRuntimeClass; }
