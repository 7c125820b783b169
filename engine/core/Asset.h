#pragma once

#include <memory>
#include <string>

namespace vigil {

// Something loaded from content and shared by name: a material, an audio clip, an animator
// controller, a prefab template. Each kind names itself with `static constexpr const char*
// kind`, which is how scene files say what a field refers to.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

// A field that refers to a shared asset of kind T.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::shared_ptr<const T> asset) : asset_(std::move(asset)) {}
  const T* get() const { return asset_.get(); }
  const T* operator->() const { return asset_.get(); }
  const T& operator*() const { return *asset_; }
  explicit operator bool() const { return asset_ != nullptr; }
  const std::shared_ptr<const T>& shared() const { return asset_; }

 private:
  std::shared_ptr<const T> asset_;
};

}  // namespace vigil
