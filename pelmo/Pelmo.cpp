// The terrain and vegetation package; its components come with their own issue.
namespace Korvane::Pelmo {
}
