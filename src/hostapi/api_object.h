// The base of every object that the host may delete.
#pragma once

// Slot 0 of such an object is Microsoft's deleting destructor. GCC would give a virtual destructor two
// slots, so there the slot is an ordinary function that follows the same convention.
#ifdef _MSC_VER
class CApiObject {
public:
    virtual ~CApiObject() = default;

    void Release() { delete this; }
};
#else
class CApiObject {
public:
    static constexpr unsigned kFreeMemory = 1;

    // Destroys the object and, with kFreeMemory, frees it. Returns its former address.
    virtual void* DeletingDestructor(unsigned flags) = 0;

    void Release() { DeletingDestructor(kFreeMemory); }

protected:
    ~CApiObject() = default;
};
#endif

// Implements slot 0 for `Self`, the final class behind `Interface`.
template <class Self, class Interface>
class CApiImplementation : public Interface {
#ifndef _MSC_VER
public:
    void* DeletingDestructor(unsigned flags) final
    {
        Self* self = static_cast<Self*>(this);
        self->~Self();
        if (flags & CApiObject::kFreeMemory)
            ::operator delete(self);
        return self;
    }

protected:
    ~CApiImplementation() = default;
#endif
};
