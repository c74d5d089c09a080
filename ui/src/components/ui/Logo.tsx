import { LOGO_DATA_URI } from '@/assets/logo';

/** The logo at a given height in pixels (32 in the headers, 48 on the sign-in screens). */
export function Logo({ size }: { size: number }) {
  return <img src={LOGO_DATA_URI} alt="Orvane" width={size} height={size} style={{ height: size, width: 'auto' }} />;
}
