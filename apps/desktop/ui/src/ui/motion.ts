// Whether the system asks for reduced motion.
export function prefers_reduced_motion(): boolean {
  try {
    return window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  } catch {
    return false;
  }
}
