/*
 * Works out, line by line as a file streams in, which label's or taskbar's block each line stands
 * in. Take classifies and queues each line and starts, continues or claims blocks. Flush then
 * hands the front lines, in order, to the emit callback once their block is settled. Blocks get
 * rising ids; blocks_ keeps only those still needed, and firstBlock_ is the id of its front. tail_
 * marks the run at the queue's end that a later block may still claim, and held_ marks a block cut
 * into by a foreign line. Finish must follow the last Take to settle the rest.
 */
#include "document/ConfigBlocks.h"

#include <algorithm>

namespace config_read {

void BlockWalker::Take(const Line& line, const LineClass& lineClass) {
    Item item{line.number, line.offset, line.size, line.cut, std::string(line.text),
              lineClass,   current_};
    // A name line without a name is no one's.
    if ((item.c.kind == Kind::StarLabel || item.c.kind == Kind::StarDockline) && item.c.owner < 0)
        item.c.kind = Kind::Foreign;
    const LineClass& c = item.c;
    // seq orders lines across the queue, so EndHeld and Flush can tell which lines came at or
    // after the line that held the block.
    item.seq = seq_++;
    // While held, a line of the block's own owner and side (or any line, if the block has no owner
    // yet) or a tool comment lets the block go on. A line that starts a block ends the held block
    // first. Empty lines and switches leave the hold as it is.
    if (held_) {
        // A line of the block's label, or one of the tool's section comments.
        const bool same =
            c.kind == Kind::ToolComment ||
            (IsOwned(c.kind) && (At(current_).owner == c.owner || At(current_).owner < 0) &&
             At(current_).side == SideOf(c.kind));
        if (same)
            held_ = false;  // the block goes on, with what was held
        else if (StartsBlock(c.kind))
            EndHeld();
    }
    Block* block = current_ >= 0 ? &At(current_) : nullptr;
    switch (c.kind) {
        case Kind::ModulesHook: {
            const int started = Start(Side::Label, -1);
            // An empty line before it and, before that, the switches a label's text opens with.
            std::size_t from = queue_.size();
            // The claim never reaches before tail_, so decided lines keep their block. For
            // example, with tail_ = 0 and a queue of [claimable switch, empty], from goes 2, 1, 0
            // and both lines join the new block.
            if (from > tail_ && queue_[from - 1].c.kind == Kind::Empty) --from;
            while (from > tail_ && queue_[from - 1].c.kind == Kind::LabelScoped &&
                   queue_[from - 1].c.claimable)
                --from;
            Claim(from, started);
            Push(std::move(item), started, true);
            break;
        }
        case Kind::TaskbarStart:
            Push(std::move(item), Start(Side::Taskbar, -1), true);
            break;
        case Kind::StarLabel:
        case Kind::LabelLine:
            Owned(std::move(item), Side::Label, block);
            break;
        case Kind::StarDockline:
        case Kind::TaskbarLine:
            Owned(std::move(item), Side::Taskbar, block);
            break;
        case Kind::Empty:
        case Kind::ToolComment:
            Push(std::move(item), current_, false);
            break;
        case Kind::LabelScoped:
            Push(std::move(item), current_, !c.claimable);
            break;
        case Kind::TaskbarScoped:
            Push(std::move(item), current_, true);
            break;
        case Kind::OtherComment:
        case Kind::Foreign:
            // Foreign lines always get block -1 and fix the tail, so a later block can never claim
            // them back.
            if (current_ >= 0 && !held_) {
                held_ = true;
                heldFrom_ = item.seq;
            }
            Push(std::move(item), -1, true);
            break;
    }
    // Each Take tries to emit, so the queue only holds lines whose block is still open to
    // question.
    Flush(false);
}

void BlockWalker::Finish() {
    EndHeld();
    Close(current_);
    current_ = -1;
    // Setting tail_ to the queue's size and flushing with all = true settles every waiting line as
    // it stands, including headers that never got an owner.
    tail_ = queue_.size();
    Flush(true);
}

// The queued lines go back without emit_ being called. The text moves into each pair's second
// member, and the queue, byte count and tail are reset.
std::vector<std::pair<Line, std::string>> BlockWalker::TakeTail() {
    std::vector<std::pair<Line, std::string>> lines;
    for (Item& item : queue_)
        lines.push_back(
            {Line{item.number, item.offset, item.size, {}, item.cut}, std::move(item.text)});
    queue_.clear();
    bytes_ = 0;
    tail_ = 0;
    return lines;
}

void BlockWalker::EndHeld() {
    if (!held_) return;
    held_ = false;
    // Only lines pushed onto the current block after the holding line lose it. Lines before it
    // keep the block, which then closes.
    for (Item& item : queue_)
        if (item.seq >= heldFrom_ && item.block == current_) item.block = -1;
    Close(current_);
    current_ = -1;
}

int BlockWalker::Start(Side side, int owner) {
    Close(current_);
    blocks_.push_back({side, owner, false});
    // Ids keep rising as old blocks are dropped, and At subtracts firstBlock_ to index blocks_.
    current_ = firstBlock_ + static_cast<int>(blocks_.size()) - 1;
    return current_;
}

void BlockWalker::Close(int id) {
    if (id >= 0) At(id).closed = true;
}

void BlockWalker::Claim(std::size_t from, int block) {
    for (std::size_t i = from; i < queue_.size(); ++i) queue_[i].block = block;
}

void BlockWalker::Push(Item&& item, int block, bool fixesTail) {
    item.block = block;
    bytes_ += item.text.size();
    queue_.push_back(std::move(item));
    if (fixesTail) tail_ = queue_.size();
}

void BlockWalker::Owned(Item&& item, Side side, Block* block) {
    const int owner = item.c.owner;
    if (block != nullptr && block->side == side && !block->closed &&
        (block->owner == owner || block->owner < 0)) {
        if (block->owner < 0) block->owner = owner;
        Push(std::move(item), current_, true);
        return;
    }
    // Tool comments just before the line, back to tail_, open the new block with it.
    std::size_t from = queue_.size();
    while (from > tail_ && queue_[from - 1].c.kind == Kind::ToolComment) --from;
    const int started = Start(side, owner);
    Claim(from, started);
    Push(std::move(item), started, true);
}

void BlockWalker::Flush(bool all) {
    while (!queue_.empty()) {
        Item& front = queue_.front();
        const bool crowded = queue_.size() > kQueueLines || bytes_ > kQueueBytes;
        crowded_ = crowded_ || crowded;
        // Held lines wait, unless the queue is over kQueueLines or kQueueBytes. In that case the
        // hold is ended and they are decided as they stand.
        if (held_ && front.seq >= heldFrom_) {
            if (!crowded) break;
            EndHeld();
        }
        if (tail_ == 0) {
            if (!crowded && !all) break;
            tail_ = 1;  // too long a run of empty lines and comments: decided as it stands
        }
        if (front.block >= 0) {
            Block& block = At(front.block);
            if (block.owner < 0 && !block.closed) {
                if (!crowded && !all) break;
                block.closed = true;  // a header that never says whose it is
                if (front.block == current_) current_ = -1;
            }
        }
        Emit(front);
        bytes_ -= front.text.size();
        queue_.pop_front();
        // tail_ counts from the queue's front, so popping one line shifts it down by one.
        --tail_;
    }
    // Blocks no line waits for any more.
    int lowest = current_;
    for (const Item& item : queue_)
        if (item.block >= 0) {
            lowest = lowest < 0 ? item.block : std::min(lowest, item.block);
            break;
        }
    while (!blocks_.empty() && (lowest < 0 || firstBlock_ < lowest) && blocks_.front().closed) {
        if (firstBlock_ == sectionBlock_) sectionBlock_ = -2;
        blocks_.pop_front();
        ++firstBlock_;
    }
}

void BlockWalker::Emit(const Item& item) {
    Block block;
    if (item.block >= 0) block = At(item.block);
    // section_ starts empty on each change of block, and a titled tool comment or block start
    // inside the block sets it.
    if (item.block != sectionBlock_) {
        sectionBlock_ = item.block;
        section_.clear();
    }
    if (item.c.kind == Kind::ToolComment || item.c.kind == Kind::ModulesHook ||
        item.c.kind == Kind::TaskbarStart)
        if (const std::string_view title = Classifier::Title(item.text); !title.empty())
            section_ = title;
    emit_({item.number, item.offset, item.size, item.cut, item.text, item.c, block, section_});
}

std::string Walk(const LineSource& source, const Scanned& names,
                 const std::function<void(const Walked&)>& each) {
    const Classifier classifier(names.labels, names.taskbars);
    BlockWalker walker(&classifier, each);
    const std::string problem = source([&walker](const Line& line) { walker.Take(line); });
    // Finish is skipped when reading failed, so on a problem lines still queued are never emitted.
    if (problem.empty()) walker.Finish();
    return problem;
}

}  // namespace config_read
