import type { ReactNode } from 'react';
import { TrendingDown, TrendingUp } from 'lucide-react';

export interface StatCardProps {
  icon: ReactNode;
  label: string;
  value: string;
  trend?: 'up' | 'down';
  trendValue?: string;
}

export function StatCard({ icon, label, value, trend, trendValue }: StatCardProps) {
  return (
    <section aria-label={label} className="flex items-center gap-4 rounded-xl bg-white p-6 shadow-soft">
      <span className="shrink-0 text-primary">{icon}</span>
      <div className="min-w-0 flex-1">
        <div className="text-2xl font-bold text-text-primary">{value}</div>
        <div className="text-sm text-text-secondary">{label}</div>
      </div>
      {trend && trendValue && (
        <span
          className="flex shrink-0 items-center gap-1 text-sm font-medium"
          style={{ color: trend === 'up' ? '#16A34A' : '#DC2626' }}
        >
          {trend === 'up' ? <TrendingUp size={16} /> : <TrendingDown size={16} />}
          {trendValue}
        </span>
      )}
    </section>
  );
}
