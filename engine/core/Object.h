#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Something counted. Once nothing holds it, it still lives to the end of the frame, so a plain pointer is safe
/// within a frame. Across frames: a plain pointer to one's own child, `Ref` to hold, `Weak` to watch.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroys everything that nothing holds. The director calls it between frames.
    static void collect();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void hold() { ++m_holders; }
    void drop();
    std::weak_ptr<void> lifeToken();

    int m_holders = 0;
    bool m_awaitingCollection = false;
    std::shared_ptr<void> m_lifeToken;
};

/// Holds an object. Converts from and to a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object)
            m_object->hold();
    }
    Ref(const Ref& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object)
            m_object->drop();
    }

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* m_object = nullptr;
};

/// Watches an object without holding it: null once the object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object) {
        if (object)
            m_alive = static_cast<Object*>(object)->lifeToken();
    }

    T* get() const { return m_alive.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_alive;
};

/// The only way to make an object. It lives to the end of the frame unless something holds it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    const Ref<T> firstHolder(object);
    return object;
}

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class F>
auto guarded(Object* owner, F callback) {
    return [alive = Weak<Object>(owner), callback = std::move(callback)]<class... Args>(
               Args&&... args) -> decltype(void(std::declval<const F&>()(std::forward<Args>(args)...))) {
        if (alive)
            callback(std::forward<Args>(args)...);
    };
}

} // namespace engine
