/** The heading a screen shows until the screen itself is built. */
export function ScreenPlaceholder({ title }: { title: string }) {
  return <h1 className="text-2xl font-bold text-text-primary">{title}</h1>;
}
