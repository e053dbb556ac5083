/*
 * Feeds canned replies to the static handlers of RestProcessor, with no network, and compares what
 * their completions are called with. The helper handle builds a context by hand, attaches a
 * recording callback, runs the handler and returns the recorded arguments, with the RestStatus
 * last. The checks go from the choice of status to batches, where one body holds several replies.
 * One test builds its context itself, because its callback differs from the handler's arguments.
 */
#include "backend/net/NetContext.h"
#include "backend/rest/RestParser.h"
#include "backend/rest/RestProcessor.h"
#include "backend/rest/Variant.h"
#include "tests/backend/BackendTest.h"

namespace vyr {
namespace {

using enum RestStatus;
using NetContext = RestClient::NetContext;

const std::string kNoUser = R"({"class":"error","properties":{"code":"not_found.user"}})";

// What the handler's completion is called with for this reply.
template <class... Results>
std::tuple<Results..., RestStatus> handle(void (*handler)(NetContext*), uint16_t code,
                                          const std::string& body) {
    std::vector<std::tuple<Results..., RestStatus>> calls;
    NetContext context{HttpMethod::GET};
    context.setResponseCode(code);
    context.setResponseData(body);
    // The country stands here twice, in different case and with stray spaces. The test of user
    // fields expects DE, so names match without case, the later line wins and the value is
    // trimmed.
    context.setResponseHeaders(
        RestClient::parseHeaders("HTTP/1.1 200 OK\r\nCountry_Code: a\r\n country_code:  DE \r\n\r\n"));
    // The types must be the handler's own, or it throws. The lambda holds calls by reference,
    // which relies on the handler calling back before this function returns.
    context.setCallback(std::make_unique<RestClient::CallbackDelegate<Results..., RestStatus>>(
        [&](const auto&... arguments) { calls.emplace_back(arguments...); }));
    handler(&context);
    // GoogleTest's fatal assertions need a void function, so a wrong count only records a failure
    // here; with no call at all, at throws below.
    EXPECT_EQ(calls.size(), 1);
    return calls.at(0);
}

// The code decides first, so a 503 that says success is still NETWORK_ERROR. On 200 the class must
// match exactly, alone or within a list: successful is no success, and patchUserData wants user.
// deleteUser and postAgeVerification go by the code, even with an empty body or one that is no
// JSON.
TEST(Reply, TheStatusFollowsTheCodeAndThenTheClass) {
    const struct {
        void (*handler)(NetContext*);
        uint16_t code;
        // One body nests 100,000 arrays, where a parser that recurses once per level could run out
        // of stack; it has to end as FAILED.
        std::string body;
        RestStatus expected;
    } cases[] = {
        {RestProcessor::putScores, 200, R"({"class":["x","success"]})", SUCCESS},
        {RestProcessor::putScores, 200, R"({"class":"successful"})", FAILED},
        {RestProcessor::putScores, 200,
         R"({"class":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", FAILED},
        {RestProcessor::putScores, 503, R"({"class":"success"})", NETWORK_ERROR},
        {RestProcessor::putScores, 404, kNoUser, USER_NOT_FOUND},
        {RestProcessor::putScores, 404, R"({"class":"error"})", NETWORK_ERROR},
        {RestProcessor::patchUserData, 200, R"({"class":"success"})", FAILED},
        {RestProcessor::patchUserData, 200, R"({"class":"user"})", SUCCESS},
        {RestProcessor::deleteUser, 204, "", SUCCESS},
        {RestProcessor::deleteUser, 403, "", FAILED},
        {RestProcessor::postAgeVerification, 200, "thanks", SUCCESS},
        {RestProcessor::postAgeVerification, 400, "", FAILED},
    };
    for (const auto& [handler, code, body, expected] : cases) {
        EXPECT_EQ(std::get<0>(handle(handler, code, body)), expected) << code << body.substr(0, 80);
    }
}

// Of two etag lines in different case the last wins. Its value loses the outer spaces but keeps
// its quotes and the colon inside. A 200 without an etag is FAILED, and a 404 needs no error class
// to mean USER_NOT_FOUND.
TEST(Reply, AChecksumIsTheLastEtag) {
    const auto head = [](uint16_t code, const char* lines) {
        return handle<std::string>(RestProcessor::headScores, code, lines);
    };
    EXPECT_EQ(head(200, "HTTP/1.1 200 OK\r\netag: a\r\nETag:  \"b:c\" \r\n\r\n"),
              std::tuple("\"b:c\"", SUCCESS));
    EXPECT_EQ(head(200, "HTTP/1.1 200 OK\r\n"), std::tuple("", FAILED));
    EXPECT_EQ(head(404, "etag: a"), std::tuple("", USER_NOT_FOUND));
}

// A completed status outweighs a failReason; without it the reason picks the verdict, and a bare
// failed gives FAILED_NO_PRODUCT. Such refusals still end with RestStatus SUCCESS, because the
// server did answer. Properties of the wrong shape, such as a numeric status, give FAILED. The
// flag repeated must be a JSON true, so the text yes reads as false.
TEST(Reply, AnOrderGetsTheServersVerdict) {
    using Status = PurchaseOrder::Status;
    const std::tuple<const char*, Status, bool, RestStatus> cases[] = {
        {R"({"status":"completed","failReason":"insufficient_coins"})", Status::SUCCESS, false, SUCCESS},
        {R"({"status":"completed","repeated":true})", Status::SUCCESS, true, SUCCESS},
        {R"({"status":"completed","repeated":"yes"})", Status::SUCCESS, false, SUCCESS},
        {R"({"failReason":"insufficient_coins"})", Status::FAILED_NO_COINS, false, SUCCESS},
        {R"({"failReason":"insufficient_crystals"})", Status::FAILED_NO_MONEY, false, SUCCESS},
        {R"({"status":"failed"})", Status::FAILED_NO_PRODUCT, false, SUCCESS},
        {R"({"status":1})", Status::FAILED, false, FAILED},
        {"[]", Status::FAILED, false, FAILED},
    };
    for (const auto& [properties, verdict, before, status] : cases) {
        const std::string body =
            R"({"class":"purchase_status","properties":)" + std::string(properties) + "}";
        EXPECT_EQ((handle<Status, bool>(RestProcessor::processMakePurchase, 200, body)),
                  std::tuple(verdict, before, status))
            << body;
    }
    // Only an order that is not sent again counts as refused.
    EXPECT_EQ((handle<Status, bool>(RestProcessor::processMakePurchase, 400, "")),
              std::tuple(Status::FAILED, false, FAILED));
    EXPECT_EQ((handle<Status, bool>(RestProcessor::processMakePurchase, 429, "")),
              std::tuple(Status::FAILED, false, NETWORK_ERROR));
}

// Every order must end with one answer, so a completion that takes other arguments than its handler hands on
// is never passed over in silence: a request does not build with it, and a context made by hand with it is
// refused.
TEST(Reply, ACompletionOfOtherArgumentsThanItsHandlersIsNeverPassedOverInSilence) {
    using Status = PurchaseOrder::Status;
    // Checked at compile time: a missing argument, swapped ones and another handler's are turned
    // down. Completion leaves out the RestStatus, which CallbackDelegate spells out.
    static_assert(Completes<RestProcessor::processMakePurchase, Completion<Status, bool>>);
    static_assert(!Completes<RestProcessor::processMakePurchase, Completion<Status>>);
    static_assert(!Completes<RestProcessor::processMakePurchase, Completion<bool, Status>>);
    static_assert(!Completes<RestProcessor::putScores, Completion<Status, bool>>);
    static_assert(Completes<RestProcessor::getBatch, Completion<Variant>>);

    int calls = 0;
    NetContext context{HttpMethod::POST};
    context.setResponseCode(200);
    context.setResponseData(R"({"class":"purchase_status","properties":{"status":"completed"}})");
    context.setCallback(
        std::make_unique<RestClient::CallbackDelegate<Status, RestStatus>>([&](const auto&...) { ++calls; }));
    EXPECT_THROW(RestProcessor::processMakePurchase(&context), std::logic_error);
    EXPECT_EQ(calls, 0);
}

// The text 12 reads as 12 but 1x as 0; 2.7 is cut to 2, 1e30 stops at 0xffffffff and -1 gives 0.
// An empty record is still a default Score. A null stage is different: it takes the good record
// before it along and makes the reply FAILED.
TEST(Reply, NumbersMayBeTextsButAMisshapenRecordSpoilsTheWholeList) {
    const auto read = [](const std::string& items) {
        return handle<std::vector<Score>>(RestProcessor::getScores, 200,
                                          R"({"class":"score","properties":[)" + items + "]}");
    };
    EXPECT_THAT(
        std::get<0>(
            read(R"({"stage":"12","score":3400,"earned":2.7},{"stage":"1x","score":1e30,"earned":-1},{})")),
        ElementsAre(Score{12, 3400, 2}, Score{0, 0xffffffff, 0}, Score{}));
    EXPECT_EQ(read(R"({"stage":1},{"stage":null})"), std::tuple(std::vector<Score>(), FAILED));
    EXPECT_EQ(RestParser::get_number(Json{{"amount", "nan"}}, "amount", 7.0), 7.0);
}

// A product without productId, a price without currency and a discount without discountId are left
// out one by one, while the rest stays. Props become texts: a list is joined with commas, an
// object stays JSON. The percentage comes from the key pergentage.
TEST(Reply, AProductCarriesItsPricesDiscountsAndOwnership) {
    const auto [products, purchases, status] =
        handle<std::vector<Product>, std::vector<Purchase>>(RestProcessor::processGetProducts, 200, R"({
        "class": "product", "properties": [
            {"properties": {"purchased": true}},
            {"properties": {"productId": "bomb", "type": "orb", "purchased": true,
                "props": {"permanent": 1, "current_field_value": 3, "tags": ["a", "b"], "more": {"x": 1}},
                "prices": [{"amount": 1}, {"currency": "USD", "amount": "1.99", "pergentage": 20}],
                "discounts": [{"prices": []}, {"discountId": "sale", "additional_items": ["life"]}]}}]})");
    EXPECT_EQ(status, SUCCESS);
    EXPECT_THAT(
        products,
        ElementsAre(Product{
            "bomb",
            "orb",
            {{"permanent", "1"}, {"current_field_value", "3"}, {"tags", "a,b"}, {"more", R"({"x":1})"}},
            {{"USD", 1.99, 20}},
            {{.id = "sale", .additional = {"life"}}}}));
    EXPECT_THAT(purchases, ElementsAre(Purchase{"bomb", 3, true}));
}

// postUser drops the empty text and the null, and takes DE from the headers over the body's FR.
// getSettings keeps both, the null as a text, and FR as well. An empty array counts as no
// properties, but an array with something in it fails.
TEST(Reply, OnlyUserFieldsLeaveOutWhatHasNoValue) {
    const auto read = [](void (*handler)(NetContext*), const std::string& properties) {
        const auto [values, status] = handle<Property>(
            handler, 200, R"({"class":["user","settings","bf-challenge"],"properties":)" + properties + "}");
        return status == SUCCESS ? values.to_json() : toString(status);
    };
    const std::string values = R"({"a":"","b":null,"c":5,"country_code":"FR"})";
    EXPECT_EQ(read(RestProcessor::postUser, values), R"({"c":"5","country_code":"DE"})");
    EXPECT_EQ(read(RestProcessor::getSettings, values), R"({"a":"","b":"null","c":"5","country_code":"FR"})");
    EXPECT_EQ(read(RestProcessor::getChallenge, "[]"), R"({"class":"bf-challenge"})");
    EXPECT_EQ(read(RestProcessor::getChallenge, "[1]"), "RestStatus::FAILED");
}

// A good user item comes first and fills bit 0x1; the product item adds 0x30, giving 0x31. A
// failing item sets the status and ends the reading: after the 500 the good settings item adds no
// bit. What was read before stays.
TEST(Reply, ABatchIsReadUpToItsFirstFailure) {
    const std::string user = R"({"requestId":1,"code":200,"body":{"class":"user","properties":{}}})";
    const std::tuple<std::string, uint32_t, RestStatus> cases[] = {
        {R"({"requestId":32,"code":200,"body":{"class":"product","properties":[]}})", 0x31, SUCCESS},
        {R"({"requestId":128,"code":404,"body":)" + kNoUser + "}", 0x1, USER_NOT_FOUND},
        {R"({"requestId":128,"code":404,"body":{}})", 0x1, NETWORK_ERROR},
        {R"({"code":500},{"requestId":2,"code":200,"body":{"class":"settings","properties":{}}})", 0x1,
         FAILED},
        {R"({"requestId":2,"code":200,"body":{"class":"user","properties":{}}})", 0x1, FAILED},
        {R"({"requestId":3,"code":200,"body":{}})", 0x1, FAILED},
        {R"({"requestId":8,"code":200})", 0x1, FAILED},
        {"7", 0x1, FAILED},
    };
    for (const auto& [items, fields, expected] : cases) {
        const auto [result, status] =
            handle<Variant>(RestProcessor::getBatch, 200, "[" + user + "," + items + "]");
        EXPECT_EQ(status, expected) << items;
        EXPECT_EQ(result.getFields(), fields) << items;
    }
    EXPECT_EQ(std::get<1>(handle<Variant>(RestProcessor::getBatch, 200, "{}")), FAILED);
}

// The requestId picks the section; 8 takes its checksum from the etag header, needs no body and
// loses the quotes that headScores keeps. Numeric ids become texts, and the first gift, which has
// no sender, is left out.
TEST(Reply, ABatchFillsEachSection) {
    const auto [result, status] = handle<Variant>(RestProcessor::getBatch, 200, R"([
        {"requestId":8,"code":200,"headers":{"etag":["\"abc\""]}},
        {"requestId":128,"code":200,"body":{"class":"gift","properties":[
            {"properties":{"id":1,"type":"Orb"}}, {"properties":{"id":2,"fromUserId":"ann","type":"orb","value":"3"}}]}},
        {"requestId":256,"code":200,"body":{"class":"update","properties":[{"properties":
            {"checksum":"i","name":"n","package_key":"k","package_type":"t","app_version":"v","url":"u"}}]}},
        {"requestId":512,"code":200,"body":{"class":"identity","properties":[
            {"properties":{"userId":"acc","externalId":11,"provider":"fb"}}]}}])");
    EXPECT_EQ(status, SUCCESS);
    EXPECT_EQ(result.getScoreChecksum(), "abc");
    EXPECT_THAT(result.getGifts(), ElementsAre(InboxGift{"2", "ann", "", "orb", 3, InboxStatus::PENDING}));
    EXPECT_THAT(result.getPackages(), ElementsAre(Package{"i", "n", "k", "t", "v", "u"}));
    EXPECT_THAT(result.getIdentities(), ElementsAre(Identity{"acc", "11", Provider::FB}));
}

} // namespace
} // namespace vyr
