/*
 * Turns triggers and elapsed seconds into poses. A pass goes from BeginPass, which takes the
 * waiting triggers, through one RunToMilestone for each event or clip end that falls due, to
 * EndPass, which spends the remainder. All layers run by the same clip time in each step and then
 * write their fields through the rig. m_timeLeft counts real seconds and the players count clip
 * seconds, so m_speed stands between the two. Whatever touches m_rig needs Bind first;
 * StartDefaults sees to that.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/animation/ClipReader.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Timing.h"

namespace engine {

ENGINE_COMPONENT(Animator);

Animator::Animator() {
    // One empty set for all animators without content, so that m_content.clips can be read
    // everywhere without a null check.
    static const auto kNoClips = std::make_shared<const ClipSet>();
    m_content.clips = kNoClips;
}

Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("default", &Animator::m_default)
        .Add("speed", &Animator::m_speed)
        .AddContent("Clip Layer", &Animator::m_content, &Animator::ReadContent)
        .AddCheck(&Animator::Check);
}

Animator::Content Animator::ReadContent(const DataNode& element) {
    Content content{std::make_shared<const ClipSet>(ReadClips(element))};
    // `defaults` has one entry for each layer, the first included, so the players line up with the
    // layer numbers of the clips.
    content.layers.resize(content.clips->defaults.size());
    return content;
}

void Animator::Check(const DataNode& element) {
    // Called for its report alone; the clip is looked up again at the start.
    FindNamedClip(*m_content.clips, 0, m_default, element);
    CheckClips(*m_content.clips, GetObject());
}

void Animator::OnCreate() {
    // Now, while the instance is still what its template made it and no animator has moved a field that they share.
    Bind();
}

void Animator::OnEnable() {
    // The runner drops an animator that is not running, so being shown has to bring it back.
    AnimatorRunner::Current().Wake(*this);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!HasTrigger(trigger)) {
        const DataNode& source = m_content.clips->source;
        const std::string problem = fmt::format("unknown trigger \"{}\" for {}", trigger, GetObject().Path());
        return source.file ? source.Report(problem) : LogError("{}", problem);
    }
    for (const auto& clip : m_content.clips->clips) {
        if (!clip->HasTrigger(trigger)) continue;
        // The latest trigger wins its layer. If one trigger names two clips of the same layer, the
        // one further down the file stays.
        std::erase_if(m_triggered, [&](const Clip* earlier) { return earlier->layer == clip->layer; });
        m_triggered.push_back(clip.get());
    }
    AnimatorRunner::Current().Wake(*this);
}

bool Animator::HasTrigger(std::string_view trigger) const {
    return std::ranges::any_of(m_content.clips->clips, [&](const auto& clip) { return clip->HasTrigger(trigger); });
}

std::vector<std::string> Animator::TriggerNames() const {
    std::vector<std::string> names;
    for (const auto& clip : m_content.clips->clips) {
        for (const std::string& trigger : clip->triggers) {
            if (std::ranges::find(names, trigger) == names.end()) names.push_back(trigger);
        }
    }
    return names;
}

std::string_view Animator::CurrentState() const {
    if (m_content.layers.empty()) return {};
    // Before the start the player may still hold what was taken over from an original, so the clip
    // that StartDefaults will choose is named instead.
    const Clip* clip = m_started ? m_content.layers.front().Current() : m_content.clips->Find(0, m_default);
    return clip ? std::string_view(clip->name) : std::string_view();
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    for (const auto& clip : m_content.clips->clips) {
        if (clip->name == name) return clip->length;
    }
    return std::nullopt;
}

void Animator::Rebind() {
    m_triggered.clear();
    Bind();
    // New players know nothing of the channels that the old ones moved, which is why PutAllToRest
    // has to cover them all.
    std::ranges::fill(m_content.layers, LayerPlayer());
    m_rig->PutAllToRest();
    StartDefaults();
    AnimatorRunner::Current().Wake(*this);
}

void Animator::Advance(float seconds) {
    TakeTriggers();
    Pose();
    if (seconds > 0) AnimatorRunner::RunTogether(std::array{Ref<Animator>(this)}, seconds);
}

void Animator::Bind() {
    if (m_rig) return;
    m_rig = std::make_unique<Rig>(*m_content.clips, GetObject(), m_content.rest);
    m_content.rest = m_rig->Rest();
}

void Animator::StartDefaults() {
    Bind();
    m_started = true;
    m_timeLeft.reset();
    const ClipSet& set = *m_content.clips;
    for (std::size_t layer = 0; layer < m_content.layers.size(); ++layer) {
        // The first layer's entry in `defaults` is null, since m_default names that clip. A blend
        // of 0 shows the pose at once.
        m_content.layers[layer].Start(layer == 0 ? set.Find(0, m_default) : set.defaults[layer], 0, *m_rig);
    }
    Pose();
}

void Animator::TakeTriggers() {
    if (!m_started) StartDefaults();
    for (const Clip* clip : m_triggered) {
        m_content.layers[clip->layer].Start(clip, clip->blend, *m_rig);
        m_timeLeft.reset();
    }
    m_triggered.clear();
}

void Animator::Pose() {
    for (LayerPlayer& layer : m_content.layers) layer.Pose(*m_rig);
}

bool Animator::HasWork() const {
    return IsRunning() &&
           (!m_started || !m_triggered.empty() || !std::ranges::all_of(m_content.layers, &LayerPlayer::IsResting));
}

void Animator::BeginPass(float seconds) {
    m_timeLeft.reset();
    if (!IsRunning()) return;
    TakeTriggers();
    // Set last, because TakeTriggers clears it.
    m_timeLeft = seconds;
}

LayerPlayer& Animator::FirstDueLayer() {
    return *std::ranges::min_element(m_content.layers, {}, &LayerPlayer::TimeToMilestone);
}

std::optional<double> Animator::TimeLeftAtMilestone() {
    if (!m_timeLeft || m_speed <= 0 || m_content.layers.empty() || !IsRunning()) return std::nullopt;
    // With 0.1 seconds left, speed 2 and a milestone 0.06 clip seconds away, 0.1 - 0.06 / 2 = 0.07
    // remain. No milestone means an infinite distance, hence minus infinity and nothing due.
    const double left = *m_timeLeft - FirstDueLayer().TimeToMilestone() / m_speed;
    return left >= -kDueSlack ? std::optional(left) : std::nullopt;
}

void Animator::RunToMilestone() {
    // Asked anew, because another animator's event may have changed this one meanwhile.
    const std::optional<double> left = TimeLeftAtMilestone();
    if (!left) return;
    m_timeLeft = left;

    const Ref<Animator> self = this;
    LayerPlayer& layer = FirstDueLayer();
    RunLayers(layer.TimeToMilestone());
    // Posing may call into the game. If that destroyed or restarted this animator, the milestone
    // belongs to a clip that is no longer playing.
    if (!self || !m_timeLeft) return;
    if (const ClipEvent* event = layer.PassMilestone(*m_rig)) SendEvent(GetObject(), event->name, event->argument);
}

void Animator::EndPass() {
    const std::optional<double> left = std::exchange(m_timeLeft, std::nullopt);
    if (!left || m_content.layers.empty() || !IsRunning()) return;
    // Never past a milestone, which a speed raised by another animator's event could bring within reach.
    RunLayers(std::min(std::max(*left, 0.0) * std::max(m_speed, 0.0f), FirstDueLayer().TimeToMilestone()));
}

void Animator::RunLayers(double clipSeconds) {
    for (LayerPlayer& layer : m_content.layers) layer.Run(clipSeconds);
    Pose();
}

}  // namespace engine
