#pragma once

#include "items/Item.h"
#include "items/ItemServices.h"
#include "items/ItemsCollection.h"
#include "items/PresentationFixture.h"

#include <gtest/gtest.h>

namespace park::testing {

using present::testing::ExpectNear;

// The food chain in small authored scenes, with the services its creators fetch.
class FoodChainFixture : public present::testing::BasicPresentationFixture<items::testing::ItemServices> {
protected:
    // The item at the head of the collection, landed or not; null when empty.
    static nestwild::items::Item* Head(const nestwild::items::ItemsCollection& collection) {
        for (const engine::Ref<nestwild::items::Item>& item : collection.GetEnumerator(false)) {
            return item.Get();
        }
        return nullptr;
    }
};

} // namespace park::testing
