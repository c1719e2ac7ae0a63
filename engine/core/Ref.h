#pragma once

#include <utility>

namespace engine {

/// Base of every object that lives for as long as something holds it. Build one with `make`, hold it with `Ref`.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    /// Whether more than one holds it.
    bool isShared() const { return _references > 1; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Ref;
    friend class ReleasePool;

    void retain() { ++_references; }
    void release();

    int _references = 1; // the release pool's
};

/// Keeps new objects alive until the end of the frame.
class ReleasePool {
public:
    static void adopt(Counted* object);
    static void drain();
};

/// A new object that lives to the end of the frame unless something holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    ReleasePool::adopt(object);
    return object;
}

/// A pointer that holds its object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object) counted()->retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~Ref() {
        if (_object) counted()->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    operator T*() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }

private:
    Counted* counted() const { return _object; }

    T* _object = nullptr;
};

} // namespace engine
