/*
 * Turns a downloaded document into promotions by tag and sells their products through the shop.
 * Each usable reply is merged into the promotions held in memory, after which the initial
 * promotion is tried. Showing one first checks and raises its count on the disk, then opens the
 * alert, and only the accepting button leads to a purchase. Products described in the document
 * join the catalogue while it is read, so that the purchase can later find them by name.
 */
#include "zmlibrary/monetisation/shop/ZMPromo.h"

#include "base/Json.h"
#include "engine/native/Dialogs.h"
#include "engine/net/Http.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/monetisation/MonetisationServices.h"
#include "zmlibrary/monetisation/shop/CreditLists.h"
#include "zmlibrary/monetisation/shop/ZMProducts.h"
#include "zmlibrary/monetisation/shop/ZMShop.h"
#include "zmlibrary/storage/documents/TableBackend.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

/// Far more than a few promotions need.
constexpr std::size_t kMaxDocumentSize = 64 << 10;

/// The same in every language.
constexpr std::string_view kAlertTitle = "Special Offer";
/// The refusal comes first.
constexpr std::size_t kAccept = 1;

} // namespace

ZMPromo::ZMPromo(const MonetisationServices& services, std::optional<ZMPromoConfig> config)
    : services_(services), config_(std::move(config)),
      resumes_(services.engine.events().listen<SystemEvent>([this](const SystemEvent& event) {
          if (event.type == SystemEvent::Type::Resume)
              download();
      })) {
    // Started in the body, when all members exist, since the reply is handled with the promotions
    // and the request is kept in the last member.
    download();
}

ZMPromo::~ZMPromo() = default;

void ZMPromo::displayPromo(std::string_view tag) {
    const auto found = promotions_.find(tag);
    // The tag is checked first, so an unknown one counts nothing. The count is raised before the
    // alert opens, so closing the app while it is up still uses a showing.
    if (found == promotions_.end() || !countShowing(found->second))
        return;
    const Promotion& promotion = found->second;
    services_.engine.dialogs().showAlert(
        {.title = std::string(kAlertTitle),
         .message = promotion.text,
         .buttons = {promotion.refuseButton, promotion.acceptButton},
         .onAnswer = [this, product = promotion.product](std::optional<std::size_t> button) {
             // Button 0 refuses, and an alert closed without a button gives no value; neither
             // equals 1, so both end here.
             if (button != kAccept)
                 return;
             // Looked up by a copied name at the time of the answer, because a later document may
             // have replaced the promotion or the product. A null result is passed on, and the
             // shop answers it with its "not available" alert.
             const Product* offered = services_.products.getProduct(product);
             services_.shop.buy(offered, {.isIAP = offered && offered->productIsIAP()});
         }});
}

void ZMPromo::download() {
    if (!config_)
        return;
    // Only the latest request is held: a resume during a download puts the new subscription in
    // place of the old one.
    download_ = services_.engine.http().request({.url = config_->url, .maxReplySize = kMaxDocumentSize},
                                                [this](const HttpReply& reply) { onDocument(reply); });
}

void ZMPromo::onDocument(const HttpReply& reply) {
    // A failed or empty reply also skips the showing below, so a resume without a connection opens
    // no alert.
    if (!reply.ok() || reply.body.empty())
        return;
    // A document that can't be read leaves the promotions of the last one, which may still be shown.
    if (const Result<Json> document = parseJson(reply.body); document && document->is_object())
        for (const auto& [tag, entry] : document->items())
            if (auto promotion = promotionOf(tag, entry))
                promotions_.insert_or_assign(tag, *std::move(promotion));
    displayPromo(kInitPromotion);
}

std::optional<ZMPromo::Promotion> ZMPromo::promotionOf(std::string_view tag, const Json& entry) {
    auto text = textAt(entry, "alertText");
    auto id = textAt(entry, "id");
    if (!text || !id) {
        warn(tag, "it has no alertText or no id");
        return std::nullopt;
    }
    // Only an explicit false switches it off; a missing field counts as active. Tested before the
    // product is read, so an inactive entry adds nothing to the catalogue.
    if (boolAt(entry, "active") == false)
        return std::nullopt;
    const Json& named = member(entry, "product");
    // An object is added to the catalogue at once, while a plain name is not looked up until the
    // player accepts.
    auto product = named.is_object() ? productOf(tag, named) : textAt(entry, "product");
    if (!product) {
        warn(tag, "its product is neither a name nor a product");
        return std::nullopt;
    }
    Promotion promotion{.product = *std::move(product), .text = *std::move(text), .id = *std::move(id)};
    // Missing fields keep the defaults of the struct, so a promotion without a limit is shown
    // once.
    promotion.limit = intAt(entry, "limit").value_or(promotion.limit);
    promotion.acceptButton = textAt(entry, "acceptButton").value_or(promotion.acceptButton);
    promotion.refuseButton = textAt(entry, "refuseButton").value_or(promotion.refuseButton);
    return promotion;
}

std::optional<std::string> ZMPromo::productOf(std::string_view tag, const Json& product) {
    auto name = textAt(product, "name");
    const Json& charge = member(product, "chargeCredits");
    // Missing credits are read as an empty list, so only credits that are present but unreadable
    // make the parse fail.
    auto purchaseCredits = parseCreditAmounts(
        member(product, "purchaseCredits").is_null() ? Json::array() : member(product, "purchaseCredits"));
    auto chargeCredits = parseCreditAmounts(charge.is_null() ? Json::array() : charge);
    // Everything is checked before the product is added, so a bad entry leaves the catalogue as it
    // was.
    if (!name || !purchaseCredits || !chargeCredits) {
        warn(tag, "its product has no name, or credits that can't be read");
        return std::nullopt;
    }
    Product brought{.name = *name,
                    .purchaseCredits = *std::move(purchaseCredits),
                    .productId = textAt(product, "productId"),
                    .consumable = boolAt(product, "consumable").value_or(false)};
    // No price and an empty price differ: without the field the product can't be bought with
    // credits, while an empty list makes it free.
    if (!charge.is_null())
        brought.chargeCredits = *std::move(chargeCredits);
    services_.products.addNewProduct(std::move(brought));
    return name;
}

bool ZMPromo::countShowing(const Promotion& promotion) {
    Json counts = services_.tableToDisk.readRecord(std::string(kShowCountsFile));
    // Counted by the promotion's id, so two tags with the same id share one count. With a limit of
    // 1, the first call finds 0 and writes 1, and the second finds 1 and stops. A limit of 0 never
    // shows, and a negative one skips the test but is still counted.
    const int shown = intAt(member(counts, promotion.id), "showCount").value_or(0);
    if (promotion.limit >= 0 && shown >= promotion.limit)
        return false;
    counts[promotion.id] = {{"showCount", shown + 1}};
    services_.tableToDisk.write(counts, std::string(kShowCountsFile));
    return true;
}

void ZMPromo::warn(std::string_view tag, std::string_view problem) {
    services_.engine.console().print(
        fmt::format("ZMPromo :: Warning :: the promotion '{}' is left out: {}", tag, problem));
}

} // namespace mw::zm
