/// Bounded first-in first-out caches of objects that are worth using again.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace mw::zm {

/// `Object` is compared with ==, so usually a pointer.
template <class Object>
class ZMCache {
public:
    static constexpr std::size_t kDefaultSize = 10;
    using Callback = std::function<void(const Object&)>;

    explicit ZMCache(std::size_t size = kDefaultSize) : size_(size) {}

    /// True when the cache holds the object now. A full cache evicts nothing.
    bool addObjectToCache(Object object) {
        if (std::find(objects_.begin(), objects_.end(), object) != objects_.end())
            return true;
        if (objects_.size() >= size_)
            return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Takes the oldest out.
    [[nodiscard]] std::optional<Object> getObjectFromCache() {
        if (objects_.empty())
            return std::nullopt;
        Object oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Empties the cache, handing each object to the callback, oldest first.
    void cleanupCache(const Callback& callback = {}) {
        for (const Object& object : std::exchange(objects_, {}))
            if (callback)
                callback(object);
    }

private:
    std::size_t size_;
    std::deque<Object> objects_;
};

/// The caches of one owner by id, as its base or its member.
template <class Object>
class ZMCaches {
public:
    using Cache = ZMCache<Object>;

    /// Replaces any cache of that id.
    Cache& addCacheForId(const std::string& id, std::size_t size = Cache::kDefaultSize) {
        return caches_[id] = Cache(size);
    }
    /// Made when it is missing.
    [[nodiscard]] Cache& getCacheForId(const std::string& id) { return caches_[id]; }

    bool addObjectToCacheId(const std::string& id, Object object) {
        return caches_[id].addObjectToCache(std::move(object));
    }
    [[nodiscard]] std::optional<Object> getObjectFromCacheId(const std::string& id) {
        return caches_[id].getObjectFromCache();
    }

    void cleanupCacheId(const std::string& id, const typename Cache::Callback& callback = {}) {
        if (const auto cache = caches_.find(id); cache != caches_.end())
            cache->second.cleanupCache(callback);
    }
    void cleanupAllCaches(const typename Cache::Callback& callback = {}) {
        for (auto& [id, cache] : caches_)
            cache.cleanupCache(callback);
    }

private:
    std::map<std::string, Cache> caches_;
};

} // namespace mw::zm
