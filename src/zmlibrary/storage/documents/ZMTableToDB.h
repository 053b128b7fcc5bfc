/// Documents as rows of "tables.db".
#pragma once

#include "zmlibrary/storage/documents/ZMTableToDiskCommon.h"

namespace mw::zm {

class ZMTableToDB final : public TableBackend {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMTableToDB";
    static constexpr std::string_view kFilename = "tables.db";

    ZMTableToDB(Databases& databases, Files& files, Diagnostics& diagnostics);

    bool setAside(const DocumentName& document) override;
    bool setAsideMissing(const DocumentName& document) override;
    [[nodiscard]] std::string fileOf(const DocumentName& /*document*/) const override {
        return std::string(kFilename);
    }
    /// What was set aside in this run is kept already.
    [[nodiscard]] bool holdsNoDocument(Directory directory) override;
    void setAsideLost(Directory directory) override;

private:
    /// A row that can't be read is kept with the whole file, and taken out of the new one.
    Json load(const DocumentName& document, Shape shape, Found& found) override;
    bool store(const Json& table, const DocumentName& document) override;

    ZMTableToDiskCommon rows_;
};

} // namespace mw::zm
