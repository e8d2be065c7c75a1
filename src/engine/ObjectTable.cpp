/*
 * Gives each object a slot and that slot's generation, and judges a handle live only while table
 * id, slot and generation all match the current table. Add must come before Kill or Release, which
 * use the stored slot.
 */
#include "engine/ObjectTable.h"

#include <atomic>

namespace Engine {

namespace {
ObjectTable* current = nullptr;
// Ids tell tables apart, so a handle kept from a previous world never matches a slot of the next one.
std::atomic<uint32_t> nextTableId{1};
}  // namespace

ObjectTable::ObjectTable() : id_(nextTableId++) {
    current = this;
}

ObjectTable::~ObjectTable() {
    // An older table that dies after a newer one was made must not clear the newer one.
    if (current == this) current = nullptr;
}

ObjectTable* ObjectTable::Current() {
    return current;
}

bool ObjectTable::IsLive(uint32_t table, uint32_t slot, uint32_t generation) {
    const ObjectTable* t = current;
    return t && t->id_ == table && slot < t->generations_.size() && t->generations_[slot] == generation;
}

void ObjectTable::Add(Object& object) {
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    object.table_ = id_;
    object.slot_ = slot;
    object.generation_ = generations_[slot];
}

void ObjectTable::Kill(Object& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    // A handle holding generation 1 stops matching once this reads 2, though the slot is not
    // reusable yet.
    ++generations_[object.slot_];
}

void ObjectTable::Release(Object& object) {
    // The generation must move before the slot is reused, or old handles would match the new
    // object.
    if (!object.destroyed_) Kill(object);
    free_.push_back(object.slot_);
}

}  // namespace Engine
