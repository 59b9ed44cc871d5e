// ResFactory: makes the resource object of a name: the kind the asset table records for it (bundle, asset or
// scene in a bundle), else the kind of the first registered name prefix ("Resources/"), else none. Making the
// factory sets the caps of the resource pools.
#pragma once

#include "services/resources/IRes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel {

class ResFactory {
public:
    using ResCreator = std::function<std::shared_ptr<IRes>(const std::string& name)>;

    class IResCreatorWrap {
    public:
        virtual ~IResCreatorWrap() = default;
        virtual bool CheckResType(const std::string& name) const = 0;
        virtual std::shared_ptr<IRes> CreateRes(const std::string& name) const = 0;
    };

    // Names that start with its key.
    class ResCreatorWrap : public IResCreatorWrap {
    public:
        ResCreatorWrap(std::string key, ResCreator creator)
            : m_Key(std::move(key)), m_Creator(std::move(creator)) {}
        bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
        std::shared_ptr<IRes> CreateRes(const std::string& name) const override { return m_Creator(name); }

    private:
        std::string m_Key;
        ResCreator m_Creator;
    };

    // Names the asset table knows.
    class AssetResCreatorWrap : public IResCreatorWrap {
    public:
        bool CheckResType(const std::string& name) const override;
        std::shared_ptr<IRes> CreateRes(const std::string& name) const override;
    };

    static constexpr int kAssetBundleResCap = 20;
    static constexpr int kAssetResCap = 40;
    static constexpr int kResourcesResCap = 40;

    // Sets the pool caps and registers the built-in resources folder under "Resources/".
    ResFactory();

    // Ignored for an empty key or no creator.
    void RegisterResCreate(const std::string& key, ResCreator creator);
    std::shared_ptr<IRes> Create(const std::string& name) const;
    // Making a resource by its asset type is not supported: always null.
    std::shared_ptr<IRes> Create(const std::string& name, std::int16_t assetType) const;

private:
    std::vector<std::unique_ptr<IResCreatorWrap>> m_CreatorList;
    static const AssetResCreatorWrap s_AssetResCreatorWrap;
};

} // namespace Vantrel
