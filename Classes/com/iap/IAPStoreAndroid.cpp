/*
 * Passes store requests to Java and brings the answers back into the game. Requests go straight
 * out through JavaBridge. Answers enter at the two JNI functions, which copy the Java values, and
 * the native_ methods push the rest of the work to EngineHelper. Two flags merge overlapping
 * product requests into one repeat.
 */
#include "com/iap/IAPStoreAndroid.h"

#include "app/EngineHelper.h"
#include "com/iap/IAPModels.pb.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Jni.h"

using engine::JavaBridge;

namespace {

constexpr char kJavaClass[] = "net/corvexgames/iap/IAPManager";

} // namespace

IAPStore* IAPStore::getInstance() {
    return IAPStoreAndroid::getInstance();
}

IAPStoreAndroid* IAPStoreAndroid::getInstance() {
    static IAPStoreAndroid instance;
    return &instance;
}

IAPStoreAndroid::IAPStoreAndroid() {
    // Runs on the first getInstance(), so Java has the key before this class makes another call.
    JavaBridge::call(kJavaClass, "setPublicKey", engine::deployment().storePublicKey);
}

void IAPStoreAndroid::purchase(const std::string& productId, const std::string& payload) {
    JavaBridge::call(kJavaClass, "purchase", productId, payload);
}

void IAPStoreAndroid::fetchProducts() {
    // Only onProducts clears fetching. Three calls in a row send one request and set fetchAgain;
    // after the answer a single repeat follows, with the ids as they are then.
    fetchAgain = fetching;
    if (fetching) {
        return;
    }
    fetching = true;
    std::vector<std::string> ids;
    for (const IAPProduct& product : getProducts()) {
        ids.push_back(product.productId);
    }
    JavaBridge::call(kJavaClass, "fetchProducts", ids);
}

void IAPStoreAndroid::fetchPurchases() {
    JavaBridge::call(kJavaClass, "fetchPurchases");
}

void IAPStoreAndroid::native_onProducts(const std::string& bytes) {
    EngineHelper::push([this, bytes] { onProducts(bytes); });
}

void IAPStoreAndroid::onProducts(const std::string& bytes) {
    // Cleared before the signal, so a listener that calls fetchProducts starts a request at once.
    // That call also resets fetchAgain, and the check below then sends no second one.
    fetching = false;
    IAPModels::Products answer;
    const bool readable = answer.ParseFromString(bytes);
    if (readable) {
        for (const IAPModels::Product& item : answer.items()) {
            updateProduct({item.productid(), item.price(), item.currency(), item.amount()});
        }
    }
    nsUpdateProducts.emit(readable);
    if (fetchAgain) {
        fetchProducts();
    }
}

void IAPStoreAndroid::native_onPurchase(const std::string& productId, const std::string& payload,
                                        PurchaseStatus status) {
    EngineHelper::push([this, productId, payload, status] {
        if (status == PurchaseStatus::Pending) {
            addUnfinishedPurchase(productId, payload);
            nsUpdatePurchase.emit(true);
        } else {
            // Another number from Java, such as 7, survives the cast to PurchaseStatus and arrives
            // here as false.
            onPurchase(productId, payload, status == PurchaseStatus::Purchased);
        }
    });
}

extern "C" {

JNIEXPORT void JNICALL Java_net_corvexgames_iap_IAPManager_onProducts(JNIEnv* env, jclass,
                                                                      jbyteArray products) {
    IAPStoreAndroid::getInstance()->native_onProducts(engine::jni::toBytes(env, products));
}

JNIEXPORT void JNICALL Java_net_corvexgames_iap_IAPManager_onPurchase(JNIEnv* env, jclass, jstring productId,
                                                                      jstring payload, jint status) {
    IAPStoreAndroid::getInstance()->native_onPurchase(engine::jni::toText(env, productId),
                                                      engine::jni::toText(env, payload),
                                                      IAPStoreAndroid::PurchaseStatus{status});
}

} // extern "C"
